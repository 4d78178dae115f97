/*
 * Sends the lobby's requests. Most go through SendRequest, which picks a dispatcher key, checks
 * the network and passes the record to DispatcherUtil; when either check fails, nothing is sent
 * and inside messages report it. A key in m_strDispatcherKey applies to one request only, after
 * which the scene's HTTP key is used again. Error reports and purchase data bypass the dispatcher
 * and go straight to their own URLs, so they leave that key untouched.
 */
#include "shell/net/BaseHttpSendMsg.h"

#include "engine/core/Log.h"
#include "foundation/dispatch/DispatcherUtil.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/http/CSimpleHttp.h"
#include "foundation/http/Url.h"
#include "foundation/util/HexUtil.h"
#include "foundation/wire/LobbyRequests.h"
#include "shell/config/AgentProfiles.h"
#include "shell/config/ServerProfiles.h"
#include "shell/data/GDUtil.h"
#include "shell/host/PlatformAPI.h"
#include "shell/text/GlobeText.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr int kDeviceReportPrivacyType = 3;

// Sends up to two events: one with plain text, which the mediator shows to the player, and one
// named after the reason, which lets the sender of that message type react. kNoRequest leaves out
// the second, for calls that have no message type.
void ReportUnsent(const char* reason, int msgType) {
    const std::string text = GlobeText::GetBaseText(Tips::networkException);
    InsideMsgUtil::SendInsideMsg(GameDefine::NET_STATUS_ERROR, text);
    if (msgType != BaseHttpSendMsg::kNoRequest)
        InsideMsgUtil::SendInsideMsg(reason, SocketDetailInfo{text, msgType, reason});
}

// The default record serves requests that add no fields of their own to the common head.
template <class Record = LBMsgHeadDef>
void SendRequest(int msgType, const Record& record = {}) {
    std::string key;
    // The key comes first, so a one-time key is used up even when the network check then fails. A
    // missing key skips the network check, so a request is reported for one reason at most.
    if (BaseHttpSendMsg::GetUseDispatcherKey(key, msgType) && BaseHttpSendMsg::CheckNetStatusOK(msgType))
        DispatcherUtil::SendMsg(msgType, record, key);
}

int OwnUserId() {
    // Without a player the id is 0, so the requests and reports that use it can still be built.
    const auto player = GDUtil::myPlay();
    return player ? player->iUserID : 0;
}

} // namespace

bool BaseHttpSendMsg::GetUseDispatcherKey(std::string& strUsingDispatcherKey, int iMsgType) {
    // Taking and clearing the key in one step keeps it from reaching a later request, whatever
    // becomes of this one. An empty key falls back to the scene's; with no scene parameters, or an
    // empty key there too, the request fails.
    strUsingDispatcherKey = std::exchange(m_strDispatcherKey, {});
    if (const auto params = GDUtil::globalParams(); params && strUsingDispatcherKey.empty())
        strUsingDispatcherKey = params->m_strHttpKey;
    if (!strUsingDispatcherKey.empty())
        return true;
    ReportUnsent(GameDefine::HTTP_NO_DISPATCHER, iMsgType);
    Log::Error("strDispatcherKey null or empty");
    return false;
}

bool BaseHttpSendMsg::CheckNetStatusOK(int iMsgType) {
    // An id of 0 is the one that goes with "NONE"; mobile data and WIFI both pass.
    if (PlatformAPI::GetNetStatusID() != 0)
        return true;
    ReportUnsent(GameDefine::HTTP_NET_STATUS_ERROR, iMsgType);
    return false;
}

void BaseHttpSendMsg::SendAppActivate() {
    // The privacy state travels as text, "1" for any state above 0 and "0" otherwise. Both
    // language fields carry the system language.
    SendRequest(HttpMsgType::HANDLE_APP_ACTIVATE,
                AppActivateReqDef{.szBuff = PlatformAPI::GetPrivacyState(kDeviceReportPrivacyType) > 0 ? "1" : "0",
                                  .szLanguageName = PlatformAPI::GetSysLanguageName(),
                                  .szDeviceCountryCode = PlatformAPI::GetCountryName(),
                                  .szDeviceLanguageName = PlatformAPI::GetSysLanguageName(),
                                  .szDeviceBrand = PlatformAPI::GetDeviceManufacturer(),
                                  .szDeviceModel = PlatformAPI::GetDeviceUserName()});
}

void BaseHttpSendMsg::SendCheckVerUpdateInfo() {
    SendRequest(HttpMsgType::HANDLE_VERSION_CHECK);
}

void BaseHttpSendMsg::SendGetGameConfReq() {
    SendRequest(HttpMsgType::HANDLE_GAME_CONFIG);
}

void BaseHttpSendMsg::SendFBThirdUserLogin(const std::string& strThirdOpenID, const std::string& strThirdOpenKey) {
    SendRequest(HttpMsgType::HANDLE_FB_THIRD_LOGIN,
                FBThirdLoginReqDef{.szThirdOpenID = strThirdOpenID, .szThirdOpenKey = strThirdOpenKey});
}

void BaseHttpSendMsg::SendGuestLogin(const std::string& strGuestCode) {
    SendRequest(HttpMsgType::HANDLE_GUEST_LOGIN,
                GuestLoginReqDef{.szGuestCode = strGuestCode, .szMobileName = PlatformAPI::GetDeviceUserName()});
}

void BaseHttpSendMsg::SendUserLogin() {
    SendRequest(HttpMsgType::HANDLE_USER_LOGIN);
}

void BaseHttpSendMsg::SendHttpRoomInfoReq() {
    SendRequest(HttpMsgType::HANDLE_ALL_SERVER, RoomInfoMsg{});
}

void BaseHttpSendMsg::SendGetRoomOnlineNum(int iGameID) {
    SendRequest(HttpMsgType::HANDLE_GET_ROOM_ONLINE_NUM, GetRoomOnLineNumReqDef{.iGameID = iGameID});
}

void BaseHttpSendMsg::SendGetRelief() {
    SendRequest(HttpMsgType::HANDLE_USER_RELIEF);
}

void BaseHttpSendMsg::SendGetOneUserGameInfoReq() {
    SendRequest(HttpMsgType::HANDLE_USER_GAME_INFO, GetOneUserGameInfoReqDef{.iUserId = OwnUserId()});
}

void BaseHttpSendMsg::SendSetUserInfoReq(const std::string& szNickName, int iSex, int iShowID) {
    SendRequest(HttpMsgType::HANDLE_SET_USER_INFO,
                SetUserInfoReqDef{.szNickName = szNickName, .iSex = iSex, .iShowID = iShowID});
}

void BaseHttpSendMsg::SendGetProxyInfoReq(const std::vector<std::int32_t>& iNotConnectIP) {
    GetProxyInfoReqDef request;
    // The record has a fixed number of slots. A longer list is cut to fit, which keeps the copy
    // within the array; a shorter one fills the front and leaves the other slots at their initial
    // values, and an empty one copies nothing.
    std::copy_n(iNotConnectIP.begin(), std::min(iNotConnectIP.size(), request.iNotConnectIP.size()),
                request.iNotConnectIP.begin());
    SendRequest(HttpMsgType::HANDLE_GET_NEW_PROXY_INFO, request);
}

void BaseHttpSendMsg::SendGetUserURLReq(int iSearchUserID) {
    SendRequest(HttpMsgType::HANDLE_GET_USER_URL, GetUserURLReqDef{.iSearchUserID = iSearchUserID});
}

void BaseHttpSendMsg::SendFindUserNowGame(int iSearchUserID) {
    SendRequest(HttpMsgType::HANDLE_FIND_USER_NOW_GAME, FindUserNowGameReq{.iSearchUserID = iSearchUserID});
}

void BaseHttpSendMsg::SendGetOtherAwardReq(int iType) {
    SendRequest(HttpMsgType::HANDLE_GET_OTHER_AWARD, GetOtherAwardReqDef{.iType = iType});
}

void BaseHttpSendMsg::SendRefreshInfull() {
    SendRequest(HttpMsgType::HANDLE_REFRESH_INFULL);
}

void BaseHttpSendMsg::SendSearchUserInfoReq() {
    // Looks up the player's own record; the id is not a parameter, unlike in SendFindUserNowGame.
    SendRequest(HttpMsgType::HANDLE_SEARCH_USERINFO, SearchUserInfoReq{.iSearchUserID = OwnUserId()});
}

void BaseHttpSendMsg::SendUserIDPwdLogin(const std::string& szSecondPwd, int iType, const std::string& strCode,
                                         int iIfNewPhone) {
    SendRequest(HttpMsgType::HANDLE_USERID_PWD_LOGIN,
                UserIDPwdLoginReqDef{
                    .szSecondPwd = szSecondPwd, .iType = iType, .szMsgCode = strCode, .iIfNewPhone = iIfNewPhone});
}

void BaseHttpSendMsg::SendRecordGameState(int /*iType*/, int /*iValue*/, int /*iGameID*/, int /*iBuffA*/,
                                          int /*iBuffB*/, const std::string& /*cBuffC*/,
                                          const std::string& /*cBuffD*/) {
    // Nothing is sent, but a key that was set for this call has to go, or the next request would
    // take it.
    m_strDispatcherKey.clear();
}

void BaseHttpSendMsg::SendExceptionData(int iType, const std::string& strExceptionMsg, const std::string& strExInfo) {
    // The empty text is tested first, so a call with nothing to report raises no network message
    // either.
    if (strExceptionMsg.empty() || !CheckNetStatusOK(kNoRequest))
        return;
    CSimpleHttp http;
    http.Connection = ConnectionType::POST;
    // Device texts are escaped because a space or an ampersand in them would break the query. The
    // two free texts go as hex, which consists of digits and letters and needs no escaping.
    http.AsyncVisit(fmt::format("{0}?type={1}&mac={2}&userId={3}&agentId={4}&deviceType={5}&osVersion={6}&"
                                "clientVersion={7}&exInfo={8}&errMsg={9}",
                                ServerProfiles::GetCommErrLogURL(), iType, Url::Escape(PlatformAPI::GetMacAddress()),
                                OwnUserId(), AgentProfiles::GetAgentID(), Url::Escape(PlatformAPI::GetDeviceUserName()),
                                Url::Escape(PlatformAPI::GetOsVersion()), Url::Escape(PlatformAPI::GetSelfAppVersion()),
                                HexUtil::ConvertStringToHex(strExInfo), HexUtil::ConvertStringToHex(strExceptionMsg)));
}

void BaseHttpSendMsg::SendGoogleVacData(const std::string& developerPayload, const std::string& json,
                                        const std::string& signature, const std::function<void(ByteView)>& callBack) {
    // callBack must hold a function: it is called without a test, and an empty std::function
    // throws. Without a network it gets the local reply "-1#" before this method returns.
    if (!CheckNetStatusOK(kNoRequest)) {
        callBack(AsBytes("-1#"));
        return;
    }
    Bytes reply;
    // The request waits for its reply, so the caller is held up meanwhile. Only the request is
    // inside the try: an exception thrown by callBack below is not caught here and reaches the
    // caller.
    try {
        reply = CSimpleHttp::HttpGet(fmt::format("{0}?orderNo={1}&purchaseData={2}&dataSignature={3}",
                                                 ServerProfiles::GetInfullNoticeURL(), Url::Escape(developerPayload),
                                                 Url::Escape(json), Url::Escape(signature)),
                                     "text/html;charset=utf-8");
    } catch (const std::runtime_error& error) {
        Log::Error("The purchase could not be forwarded: {}", error.what());
        return;
    }
    callBack(reply);
}

} // namespace billiards
