#include "samples/login/LoginLogicCommand.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/wire/ByteStream.h"
#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/XConvert.h"
#include "samples/login/LG_GlobalParams.h"
#include "samples/login/LG_PlayerNode.h"
#include "samples/login/LoginReplies.h"
#include "shell/attribution/TrakoraFactory.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GameDefine.h"
#include "shell/data/GlobeData.h"
#include "shell/host/PlatformAPI.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "shell/text/GlobeText.h"
#include "shell/text/Tips.h"

namespace billiards::samples {
namespace {

constexpr int kFirstLoginTodayBit = 2;

LG_GlobalParams& LoginParams() {
    return *GDUtil::GlobalParams<LG_GlobalParams>();
}

/// Without a configuration the chain starts again, in place of the login.
bool EnsureGameConfig() {
    if (GlobeData::GetInstance().m_pServerConfig.iIfGetGameConfig != 0)
        return true;
    BaseHttpSendMsg::SendGetGameConfReq();
    return false;
}

void StartGuestLogin() {
    if (!EnsureGameConfig())
        return;
    const LocalUserLoginInfo& memory = LoginParams().m_pLocalUserLoginInfo;
    if (memory.iGuestUserID > 0 && !memory.szGuestCode.empty()) {
        GDUtil::myPlay()->iUserID = memory.iGuestUserID;
        Log::Info("GuestLogin iGuestUserID={}", memory.iGuestUserID);
    }
    BaseHttpSendMsg::SendGuestLogin(memory.szGuestCode);
}

void RequestProfileOf(int userId, const std::string& token) {
    GDUtil::myPlay()->iUserID = userId;
    GDUtil::myPlay()->szUserToken = token;
    BaseHttpSendMsg::SendUserLogin();
}

void HandleGameConfig(const GameConfResDef& reply) {
    StoreGameConfig(reply, GlobeData::GetInstance().m_pServerConfig);
    BaseHttpSendMsg::SendAppActivate();
}

void HandleAppActivate(const std::optional<std::string>& error) {
    if (error)
        Log::Error("{}", *error);
    TrakoraFactory::GetInstance().trackClickGame(PlatformAPI::GetMacAddress());

    GlobeData& data = GlobeData::GetInstance();
    if (data.m_pServerConfig.iIfIOSReview == 1)
        data.m_pCheckVersionUpdate.iUpdateLev = UpdateLevel::kNone;
    else
        BaseHttpSendMsg::SendCheckVerUpdateInfo();
}

void HandleFBThirdLogin(const ThirdLoginResDef& reply) {
    RequestProfileOf(reply.iUserID, reply.szUserToken);
}

void HandleGuestLogin(const GuestLoginResDef& reply) {
    if (reply.iUserID > 0 && !reply.szGuestCode.empty()) {
        LocalUserLoginInfo& memory = LoginParams().m_pLocalUserLoginInfo;
        if (memory.HoldsNoGuest())
            TrakoraFactory::GetInstance().trackRegisterAccount(std::to_string(reply.iUserID),
                                                               PlatformAPI::GetMacAddress());
        memory.iLastLoginType = LocalUserLoginInfo::kGuest;
        memory.iGuestUserID = reply.iUserID;
        memory.szGuestCode = reply.szGuestCode;
    }
    RequestProfileOf(reply.iUserID, reply.szUserToken);
}

void HandleUserLogin(const UserLoginResDef& reply) {
    LG_PlayerNode& player = *GDUtil::MyPlay<LG_PlayerNode>();
    player.TakeProfile(reply);

    const std::string userId = std::to_string(player.iUserID);
    TrakoraFactory::GetInstance().trackLoginGame(userId, PlatformAPI::GetMacAddress());
    if (GlobeData::GetUserInfoFlagOneBit(player.iLoginFlagOne, kFirstLoginTodayBit)) {
        Preferences::SetInt("today_into_game_" + userId, 0);
        Preferences::Save();
    }
    LoginParams().SaveUserLoginInfo();
    BaseHttpSendMsg::SendHttpRoomInfoReq();
}

void HandleGameServerRoomInfo(ByteView records) {
    std::size_t offset = 0;
    const auto counts = XConvert::ToObject<RoomInfoRes>(records, offset);
    auto roomTypes = XConvert::ToList<HttpRoomTypeInfo>(records, offset, counts.iRoomTypeNum);
    auto servers = XConvert::ToList<HttpServerInfo>(records, offset, counts.iServerNum);

    GlobeData& data = GlobeData::GetInstance();
    data.m_vcRoomTypeInfo = std::move(roomTypes);
    data.m_vcServerInfo = std::move(servers);
}

} // namespace

void LoginLogicCommand::HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& /*strSocketDispatcherKey*/) {
    LoginParams().m_strReplyError = TakeReply(iMsgType, pMsg);
    // The device report is the one step whose failure does not stop the chain.
    if (iMsgType == HttpMsgType::HANDLE_APP_ACTIVATE)
        HandleAppActivate(LoginParams().m_strReplyError);
}

std::optional<std::string> LoginLogicCommand::TakeReply(int iMsgType, ByteView pMsg) {
    try {
        std::size_t offset = 0;
        if (XConvert::ToObject<CommonRes>(pMsg, offset).iResult != 0)
            return XConvert::ToObject<CommonError>(pMsg, offset).szEorrContent;
        HandleRecords(iMsgType, pMsg.subspan(offset));
        return std::nullopt;
    } catch (const WireError& error) {
        Log::Error("The reply of type {} cannot be read: {}", iMsgType, error.what());
        return GlobeText::GetBaseText(Tips::networkException);
    }
}

void LoginLogicCommand::HandleRecords(int iMsgType, ByteView records) {
    switch (iMsgType) {
    case HttpMsgType::HANDLE_GAME_CONFIG: HandleGameConfig(XConvert::ToObject<GameConfResDef>(records)); break;
    case HttpMsgType::HANDLE_VERSION_CHECK:
        StoreVersionCheck(records, LoginParams().iVersion, GlobeData::GetInstance().m_pCheckVersionUpdate);
        break;
    case HttpMsgType::HANDLE_FB_THIRD_LOGIN: HandleFBThirdLogin(XConvert::ToObject<ThirdLoginResDef>(records)); break;
    case HttpMsgType::HANDLE_GUEST_LOGIN: HandleGuestLogin(XConvert::ToObject<GuestLoginResDef>(records)); break;
    case HttpMsgType::HANDLE_USERID_PWD_LOGIN:
        HandleUserIDPwdLogin(XConvert::ToObject<UserIDPwdLoginResDef>(records));
        break;
    case HttpMsgType::HANDLE_USER_LOGIN: HandleUserLogin(XConvert::ToObject<UserLoginResDef>(records)); break;
    case HttpMsgType::HANDLE_ALL_SERVER: HandleGameServerRoomInfo(records); break;
    default: break;
    }
}

void LoginLogicCommand::HandleUserIDPwdLogin(const UserIDPwdLoginResDef& reply) {
    LocalUserLoginInfo& memory = LoginParams().m_pLocalUserLoginInfo;
    memory.iLastLoginType = LocalUserLoginInfo::kAccount;
    memory.iAccountUserID = m_triedAccount.userId;
    memory.szAccountPassword = m_triedAccount.digest;
    RequestProfileOf(reply.iUserID, reply.szUserToken);
}

void LoginLogicCommand::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    if (strMsgType == SocketStatus::kLinkSuccess) {
        BaseHttpSendMsg::SendGetGameConfReq();
    } else if (strMsgType == GameDefine::GUEST_LOGIN) {
        StartGuestLogin();
    } else if (strMsgType == GameDefine::ACCOUNT_LOGIN) {
        if (const auto* account = msgContent.As<AccountCredentials>())
            StartAccountLogin(*account);
    } else {
        Log::Info("LoginLogicCommand HandleInsideMsg,msgType={}", strMsgType);
    }
}

void LoginLogicCommand::StartAccountLogin(const AccountCredentials& account) {
    if (!EnsureGameConfig())
        return;
    m_triedAccount = account;
    GDUtil::myPlay()->iUserID = account.userId;
    BaseHttpSendMsg::SendUserIDPwdLogin(account.digest, 0, "", 0);
}

} // namespace billiards::samples
