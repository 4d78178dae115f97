#pragma once

#include "foundation/wire/Bytes.h"

#include <functional>

namespace billiards {

/// The requests of the lobby service. Replies come back to the scene's receivers under the request's HttpMsgType.
/// A request that cannot go out is never an error to its caller: the scene gets "netStatusError" with a text, then
/// "httpNoDispatcher" or "httpNetStatusError" with a SocketDetailInfo. Main thread only.
class BaseHttpSendMsg {
public:
    /// The message type of a caller that sends no lobby request; it gets "netStatusError" alone.
    static constexpr int kNoRequest = -999;

    /// The next sender alone uses this transport in place of the scene's.
    static void UseDispatcherKey(std::string strDispatcherKey) { m_strDispatcherKey = std::move(strDispatcherKey); }
    /// Chooses the transport; false, and reported, when there is none.
    static bool GetUseDispatcherKey(std::string& strUsingDispatcherKey, int iMsgType);
    /// False, and reported, when the device has no network.
    static bool CheckNetStatusOK(int iMsgType);

    static void SendAppActivate();
    static void SendCheckVerUpdateInfo();
    static void SendGetGameConfReq();
    static void SendFBThirdUserLogin(const std::string& strThirdOpenID, const std::string& strThirdOpenKey);
    static void SendGuestLogin(const std::string& strGuestCode);
    static void SendUserLogin();
    /// The rooms of all games.
    static void SendHttpRoomInfoReq();
    static void SendGetRoomOnlineNum(int iGameID);
    static void SendGetRelief();
    static void SendGetOneUserGameInfoReq();
    static void SendSetUserInfoReq(const std::string& szNickName, int iSex, int iShowID);
    /// Names the first five addresses that could not be reached.
    static void SendGetProxyInfoReq(const std::vector<std::int32_t>& iNotConnectIP);
    static void SendGetUserURLReq(int iSearchUserID);
    static void SendFindUserNowGame(int iSearchUserID);
    static void SendGetOtherAwardReq(int iType);
    static void SendRefreshInfull();
    static void SendSearchUserInfoReq();
    static void SendUserIDPwdLogin(const std::string& szSecondPwd, int iType, const std::string& strCode,
                                   int iIfNewPhone);

    /// Where scenes report their steps (see AppBehaviorDefine). It sends nothing, but uses up the one-shot key.
    static void SendRecordGameState(int iType, int iValue, int iGameID, int iBuffA, int iBuffB,
                                    const std::string& cBuffC, const std::string& cBuffD);
    /// Posts an error report, unless its message is empty, and waits for no reply.
    static void SendExceptionData(int iType, const std::string& strExceptionMsg, const std::string& strExInfo);
    /// Forwards a store purchase and blocks for the reply, which is "-1#" without a network. After any other failure
    /// the callback is not called.
    static void SendGoogleVacData(const std::string& developerPayload, const std::string& json,
                                  const std::string& signature, const std::function<void(ByteView)>& callBack);

private:
    static inline std::string m_strDispatcherKey;
};

} // namespace billiards
