#include "foundation/http/CHttpRequest.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/Engine.h"
#include "foundation/http/Url.h"
#include "foundation/util/Tools.h"

namespace billiards {
namespace {

/// The try's own time-out should be the one that ends a connect.
constexpr int kConnectMarginSeconds = 5;

} // namespace

std::string CHttpRequest::SetReqMsg(const std::string& url, const std::string& msg, const std::string& otherData) {
    const auto has = [&](std::string_view text) { return url.find(text) != std::string::npos; };
    const char* joint = !has("?") ? "?v=" : has("?v=") || has("&v=") ? "" : "&v=";
    return url + joint + msg + otherData;
}

void CHttpRequest::SetDefaultRequest(bool bUseBakURL, bool bUseDplus) {
    m_bRetry = bUseBakURL && !m_description.url2.empty();
    m_iAlreadyTryConnect = bUseDplus && !m_description.dplusIp.empty() ? 1 : 0;
}

void CHttpRequest::Send() {
    DropVisit();
    m_cSimpleHttp.ConnectTimeOut = m_description.timeOutSeconds + kConnectMarginSeconds;
    if (m_iAlreadyTryConnect % 2 == 1)
        m_cSimpleHttp.DplusIP = m_description.dplusIp;
    m_cSimpleHttp.AsyncVisit(SetReqMsg(CurrentUrl(), m_description.msg, m_description.otherData));
    m_iSendTime = static_cast<int>(Clock::RealTime());
    ++m_iAlreadyTryConnect;
    Log::Info("CHttpRequest Send() msgType={},m_iSendTime={},m_iAlreadyTryConnect={},{},m_bRetry={},uniqueId={},"
              "dplus={},url_New={}",
              Tools::IntTo0xStr(GetMsgType()), m_iSendTime, m_iAlreadyTryConnect, m_description.tryLimit,
              m_bRetry ? "True" : "False", GetUniqueID(), m_description.dplusIp, GetUrl_Prefix());
}

CHttpRequest::Progress CHttpRequest::IsLoaded() const {
    if (!m_cSimpleHttp.IsDone())
        return Progress::Running;
    if (GetError().empty())
        return Progress::Finished;
    Log::Error("CHttpRequest msgType={},error={}", Tools::IntTo0xStr(GetMsgType()), GetError());
    return m_iAlreadyTryConnect > m_description.tryLimit ? Progress::Finished : Progress::FailedWithTriesLeft;
}

bool CHttpRequest::IsTimeOut() const {
    if (m_description.timeOutSeconds <= 0 || Clock::RealTime() - m_iSendTime <= m_description.timeOutSeconds)
        return false;
    Log::Info("CHttpRequest 请求 {}超时", Tools::IntTo0xStr(GetMsgType()));
    return true;
}

void CHttpRequest::ReSend() {
    if (!NeedReSend())
        return;
    m_bRetry = true;
    Send();
}

void CHttpRequest::CancelRequest() {
    DropVisit();
    m_strError = "request is timeout.";
}

std::string CHttpRequest::GetError() const {
    return m_cSimpleHttp.IsDone() ? m_cSimpleHttp.Error() : m_strError;
}

std::string CHttpRequest::GetUrl_Prefix() const {
    return Url::WithoutQuery(CurrentUrl());
}

void CHttpRequest::DropVisit() {
    // Or a silent server would keep the worker and its socket for good.
    m_cSimpleHttp.CancelRequest();
    m_cSimpleHttp = {};
}

} // namespace billiards
