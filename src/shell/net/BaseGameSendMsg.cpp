/*
 * Builds the requests of a game connection and sends each to the transport of the given key. An
 * authentication starts from NewAuthenReq, which gathers the player, the versions and the
 * language; SendAuthenReq then adds private-room fields for the one game that has them here. The
 * values set by the two Reset methods are static, so they stay in force for later connections
 * until they are reset.
 */
#include "shell/net/BaseGameSendMsg.h"

#include "engine/core/Log.h"
#include "foundation/dispatch/DispatcherUtil.h"
#include "foundation/util/Tools.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/PlatformAPI.h"

namespace billiards {
namespace {

enum class AuthType : std::int8_t { Public = 0, CreateRoom = 1, JoinRoom = 2, CreateGroupRoom = 3, JoinGroupRoom = 4 };

// A room code outranks rules, and the group only picks the variant. A code with a group gives
// JoinGroupRoom, rules without a code or group give CreateRoom, and a group alone is still Public.
// What counts is that the code is present, so even a code of 0 means joining.
AuthType PrivateRoomAuthType(const KinetUserLoginDataDef& login) {
    if (login.roomCode)
        return login.groupId ? AuthType::JoinGroupRoom : AuthType::JoinRoom;
    if (!login.roomRules.empty())
        return login.groupId ? AuthType::CreateGroupRoom : AuthType::CreateRoom;
    return AuthType::Public;
}

} // namespace

void BaseGameSendMsg::SendAuthenReq(const std::string& sKey) {
    using enum GameDefine::GameIdEnum;
    AuthenReqDef request = NewAuthenReq();
    // The host's game decides, not the scene's: a game that is reached from the lobby goes by the lobby's id.
    const KinetUserLoginDataDef& login = GlobeData::GetInstance().m_pKinetUserLoginData;
    switch (static_cast<GameDefine::GameIdEnum>(login.iGameID)) {
    case Billiards8BallFd:
        request.AuthType = static_cast<std::int8_t>(PrivateRoomAuthType(login));
        request.GroupId = login.groupId.value_or(0);
        request.RoomCode = login.roomCode.value_or(0);
        request.RoomRules = login.roomRules;
        break;
    case Billiards8BallGd:
    case BilliardsSnooker: break;
    default:
        const std::string game = GameDefine::GameIdText(login.iGameID);
        Log::Error("target game: [{}] was not supported", game);
        throw std::invalid_argument(fmt::format("game: [{}], can not auth", game));
    }
    DispatcherUtil::SendMsg(FactoryMessage::AUTHEN_REQ_MSG, request, sKey);
}

AuthenReqDef BaseGameSendMsg::NewAuthenReq() {
    const FactoryPlayerNode& player = *GDUtil::myPlay();
    AuthenReqDef request;
    request.UserID = player.iUserID;
    request.ServerID = GlobeData::GetInstance().GetBlockServerID(true);
    request.UserToken = player.szUserToken;
    request.VersionNum = m_strGameVersion;
    // These fields are one signed byte wide, so the values have to stay within -128 to 127: a
    // version of 200 would go out as -56.
    request.NewGameVer = static_cast<std::int8_t>(m_iNewGameVer);
    request.VipType = static_cast<std::int8_t>(player.iVipType);
    request.LoginType = static_cast<std::int8_t>(PlatformAPI::GetPlatForm());
    request.NowVerType = static_cast<std::int8_t>(GDUtil::globalParams()->m_iNowVerType);
    request.AgentID = player.iAgentID;
    request.Language = MappingLanguage2ServerFlag();
    return request;
}

void BaseGameSendMsg::SendCommonKeepAliveMsg(const std::string& sKey) {
    DispatcherUtil::SendMsg(FactoryMessage::KEEP_ALIVE_MSG, CommonKeepAliveMsgDef{}, sKey);
}

void BaseGameSendMsg::SendTestNetReq(const std::string& sKey, int iType) {
    // Serves both the probe and its acknowledgement. Each carries the time at which it was built,
    // so an acknowledgement does not echo the probe's time.
    const NetWorkTestDef probe{.Type = static_cast<std::int8_t>(iType), .DelayTime = Tools::GetKinetTime()};
    DispatcherUtil::SendMsg(FactoryMessage::NETWORK_TEST_MSG, probe, sKey);
}

std::int8_t BaseGameSendMsg::MappingLanguage2ServerFlag() {
    return GDUtil::globalParams()->m_iLanguageType == 0 ? 1 : 2;
}

} // namespace billiards
