#include "samples/login/LoginLogic.h"

#include "engine/core/Log.h"
#include "foundation/util/NetUtils.h"
#include "foundation/util/Tools.h"
#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/LobbyRequests.h"

#include <cstdint>

namespace billiards::samples {
namespace {

constexpr int kStubUserId = 10'000;
constexpr const char* kStubToken = "407952";

UserLoginResDef StubProfile() {
    return {.szNickName = "TEST",
            .iSex = 1,
            .szMoney = "100000000",
            .szNowExp = "5.0",
            .iServerTimeStamp = Tools::GetTimeStamp(),
            .szLotteryNum = "0"};
}

Bytes StubRoomList() {
    constexpr int kGameId = 76;
    constexpr int kRoomId = 7600;
    constexpr int kPort = 8080;
    const std::int32_t address = NetUtils::LiteralIp2Int("127.0.0.1");
    const HttpRoomTypeInfo room{.iGameID = kGameId,
                                .iRoomID = kRoomId,
                                .szMinMoneyLimit = "100000",
                                .szMaxMoneyLimit = "10000000000",
                                .iBasePoint = 10'000,
                                .iMinPoint = 10'000,
                                .iMaxPoint = 100'000};
    const HttpServerInfo server{.iGameID = kGameId,
                                .iServerID = kRoomId,
                                .iServerIP = address,
                                .iServerPort = kPort,
                                .iServerIP2 = address,
                                .iServerPort2 = kPort,
                                .iRoomID = kRoomId,
                                .iLongTime = 24,
                                .iChecked = 1,
                                .iRoomOnlineNum = 10};
    return XConvert::ToByte(CommonRes{}, RoomInfoRes{1, 1}, room, server);
}

} // namespace

void LoginLogic::HandleNetMsg(int iMsgType, ByteView pMsg) {
    switch (iMsgType) {
    case HttpMsgType::HANDLE_APP_ACTIVATE: Answer<AppActivateReqDef>(iMsgType, pMsg); break;
    case HttpMsgType::HANDLE_VERSION_CHECK:
        Answer<LBMsgHeadDef>(iMsgType, pMsg, CheckVersionResDef{"1.01", "1.01"});
        break;
    case HttpMsgType::HANDLE_GAME_CONFIG: Answer<LBMsgHeadDef>(iMsgType, pMsg, GameConfResDef{}); break;
    case HttpMsgType::HANDLE_FB_THIRD_LOGIN:
        Answer<FBThirdLoginReqDef>(iMsgType, pMsg, ThirdLoginResDef{kStubUserId, kStubToken});
        break;
    case HttpMsgType::HANDLE_GUEST_LOGIN:
        Answer<GuestLoginReqDef>(iMsgType, pMsg, GuestLoginResDef{kStubUserId, kStubToken});
        break;
    case HttpMsgType::HANDLE_USER_LOGIN: Answer<LBMsgHeadDef>(iMsgType, pMsg, StubProfile()); break;
    case HttpMsgType::HANDLE_ALL_SERVER: SendMsgToClient(iMsgType, StubRoomList()); break;
    default: Log::Error("LoginLogic HandleNetMsg,msgType={}", iMsgType);
    }
}

} // namespace billiards::samples
