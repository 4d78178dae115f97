#include "foundation/http/HttpDispatcher.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/http/Url.h"
#include "foundation/util/Tools.h"

namespace billiards {
namespace {

constexpr double kPumpIntervalSeconds = 0.030;
constexpr float kReSendDelaySeconds = 5;
constexpr float kLinkCheckDelaySeconds = 2;
constexpr std::string_view kReSendCall = "StartReSend";
constexpr std::string_view kLinkCheckCall = "CheckDPlusLink";
constexpr const char* kNoHttpStatus = "0";

std::string DescribeReSend(const CHttpRequest& request) {
    return fmt::format("ReqMsgType={},{} ,{}", Tools::IntTo0xStr(request.GetMsgType()), request.GetUrl_Prefix(),
                       Tools::getCurrentDateTimeStr());
}

} // namespace

void HttpDispatcher::Init(std::string strDispatcherKey, std::shared_ptr<IAesDec> aesDec,
                          std::shared_ptr<IHttpDataPack> httpDataPack, std::shared_ptr<ILogicDataPack> logicDataBale) {
    m_strDispatcherKey = std::move(strDispatcherKey);
    m_aesDec = std::move(aesDec);
    m_httpDataPack = std::move(httpDataPack);
    m_logicDataPack = std::move(logicDataBale);
    m_lastListenerRequest = Clock::RealTime();
}

bool HttpDispatcher::Connect(const std::string& strUrl, const std::string& strBakUrl) {
    m_strURL = strUrl;
    m_strBakURL = strBakUrl;
    Log::Info("HttpDispatcher strUrl={},m_bUseDPlus={}", Url::WithoutQuery(strUrl), m_bUseDPlus ? "True" : "False");
    if (!m_bUseDPlus) {
        ReportLink();
        return true;
    }
    CallAfter(
        kLinkCheckDelaySeconds, [this] { CheckDPlusLink(); }, kLinkCheckCall);
    StartRoutine(m_dns.GetDPlusIPArr(Url::HostOf(strUrl), [this] { ReportLink(); }));
    return true;
}

void HttpDispatcher::ReportLink() {
    m_queSocketExp.Enqueue({SocketStatus::kLinkSuccess, m_strURL});
    CancelCalls(kLinkCheckCall);
}

void HttpDispatcher::CheckDPlusLink() {
    if (!m_dns.HasAddresses())
        ReportLink();
}

int HttpDispatcher::SendMsg(Bytes data, int iType, const std::string& otherData, int iTime, int iReplayTime) {
    if (m_logicDataPack)
        m_logicDataPack->Pack(data, iType);
    data = m_aesDec->Encrypt(std::move(data));
    CHttpRequest& request = m_readyHttpReq.emplace_back(CHttpRequest::Description{.url = m_strURL,
                                                                                  .url2 = m_strBakURL,
                                                                                  .msg = m_httpDataPack->Pack(data),
                                                                                  .otherData = otherData,
                                                                                  .id = GetNextRequestId(),
                                                                                  .msgType = iType,
                                                                                  .timeOutSeconds = iTime,
                                                                                  .tryLimit = iReplayTime,
                                                                                  .dplusIp = m_dns.GetDplusIp()});
    request.SetDefaultRequest(m_bLastReqUseBakURL, m_bLastReqUseDplus);
    return static_cast<int>(data.size());
}

int HttpDispatcher::SendMsg(const RecordList& objs, int iType, const std::string& otherData, int iTime,
                            int iReplayTime) {
    return objs.empty() ? 0 : SendMsg(JoinRecords(objs), iType, otherData, iTime, iReplayTime);
}

void HttpDispatcher::CleanAllMsg() {
    m_queMsg.Clear();
    m_queSocketExp.Clear();
}

std::string HttpDispatcher::pri(ByteView data) {
    std::string text;
    for (const std::uint8_t byte : data)
        text += std::to_string(byte) + ',';
    return text;
}

void HttpDispatcher::ForgetLastRoute() {
    m_bLastReqUseBakURL = false;
    m_bLastReqUseDplus = false;
}

void HttpDispatcher::OnFrame() {
    if (Clock::RealTime() - m_lastListenerRequest <= kPumpIntervalSeconds)
        return;
    m_lastListenerRequest = Clock::RealTime();
    ListenerRequest();
}

void HttpDispatcher::ListenerRequest() {
    if (m_bLock || m_readyHttpReq.empty())
        return;
    if (!m_inFlight) {
        m_inFlight = &m_readyHttpReq.front();
        m_inFlight->Send();
    }

    const CHttpRequest::Progress progress = m_inFlight->IsLoaded();
    if (progress == CHttpRequest::Progress::Finished) {
        if (m_inFlight->GetError().empty())
            Deliver();
        else
            FallBackOrGiveUp("connect fail", m_inFlight->GetError());
    } else if (m_inFlight->IsTimeOut()) {
        m_inFlight->CancelRequest();
        FallBackOrGiveUp("connect timeout", kNoHttpStatus);
    } else if (progress == CHttpRequest::Progress::FailedWithTriesLeft && !HasCall(kReSendCall)) {
        InvokeReSend();
    }
}

void HttpDispatcher::InvokeReSend() {
    Log::Info("HttpDispatcher {}s Num={}ReSend {}", kReSendDelaySeconds, m_inFlight->GetTryCount() + 1,
              DescribeReSend(*m_inFlight));
    CallAfter(
        kReSendDelaySeconds, [this] { StartReSend(); }, kReSendCall);
}

void HttpDispatcher::StartReSend() {
    Log::Info("HttpDispatcher StartReSend Num={}{}", m_inFlight->GetTryCount() + 1, DescribeReSend(*m_inFlight));
    m_inFlight->Send();
}

void HttpDispatcher::FallBackOrGiveUp(std::string_view reason, std::string httpStatus) {
    // A time-out can come while a re-send is pending, which would then send the request once too often.
    CancelCalls(kReSendCall);
    if (m_inFlight->NeedReSend())
        return m_inFlight->ReSend();
    ForgetLastRoute();
    Fail(SocketStatus::kNotLink, reason, std::move(httpStatus));
}

void HttpDispatcher::Deliver() {
    m_bLastReqUseBakURL = m_inFlight->UseRetry();
    m_bLastReqUseDplus = m_inFlight->UseDplus();
    const std::string text = m_inFlight->GetResMsg();
    if (text.empty())
        return Fail(SocketStatus::kError, "Data is empty", kNoHttpStatus);
    std::optional<Bytes> reply = m_httpDataPack->UnPack(text);
    if (!reply || reply->empty())
        return Fail(SocketStatus::kError, "invalid data", kNoHttpStatus);

    m_queMsg.Enqueue({m_inFlight->GetMsgType(), m_aesDec->Decrypt(std::move(*reply))});
    RemoveRequest();
}

void HttpDispatcher::Fail(const char* event, std::string_view reason, std::string httpStatus) {
    m_queSocketExp.Enqueue(
        {event, SocketDetailInfo{fmt::format("HttpDispatcher {},{}", reason, m_inFlight->GetUrl_Prefix()),
                                 m_inFlight->GetMsgType(), std::move(httpStatus)}});
    RemoveRequest();
}

void HttpDispatcher::RemoveRequest() {
    m_inFlight = nullptr;
    m_readyHttpReq.pop_front();
}

} // namespace billiards
