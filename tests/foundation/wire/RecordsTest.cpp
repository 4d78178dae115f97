#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/LobbyReplies.h"
#include "foundation/wire/LobbyRequests.h"
#include "tests/support/WireTesting.h"

#include <gtest/gtest.h>

namespace billiards {
namespace {

TEST(Records, HaveTheirWireSizes) {
    ExpectWireSizes({
        WIRE_SIZE(MsgHeadDef, 12),
        WIRE_SIZE(CommonKeepAliveMsgDef, 12),
        WIRE_SIZE(NetWorkTestDef, 24),
        WIRE_SIZE(AuthenReqDef, 148),
        WIRE_SIZE(AuthenResDef, 60),
        WIRE_SIZE(CommonClientResDef, 20),
        WIRE_SIZE(CenterServerResDef, 16),
        WIRE_SIZE(ClientServerInfoDef, 16),
        WIRE_SIZE(ActivityInfoToClientMsgDef, 20),
        WIRE_SIZE(ActGameBaseTaskInfoMsgDef, 404),
        WIRE_SIZE(ActGameBaseTaskTipsMsgDef, 144),
        WIRE_SIZE(ActGameGetLiBaoMsgDef, 24),
        WIRE_SIZE(CommonMsgDef, 16),
        WIRE_SIZE(YBInfoToClientMsgDef, 20),
        WIRE_SIZE(ChangeServerMsgDef, 32),
        WIRE_SIZE(CommBullMsgDef, 524),
        WIRE_SIZE(LBMsgHeadDef, 144),
        WIRE_SIZE(AppActivateReqDef, 336),
        WIRE_SIZE(FBThirdLoginReqDef, 464),
        WIRE_SIZE(GuestLoginReqDef, 240),
        WIRE_SIZE(RoomInfoMsg, 152),
        WIRE_SIZE(GetRoomOnLineNumReqDef, 148),
        WIRE_SIZE(GameMobOrPCUserGameStateDef, 188),
        WIRE_SIZE(GetOneUserGameInfoReqDef, 148),
        WIRE_SIZE(SetUserInfoReqDef, 184),
        WIRE_SIZE(GetProxyInfoReqDef, 164),
        WIRE_SIZE(GetUserURLReqDef, 148),
        WIRE_SIZE(FindUserNowGameReq, 148),
        WIRE_SIZE(GetOtherAwardReqDef, 148),
        WIRE_SIZE(SearchUserInfoReq, 148),
        WIRE_SIZE(UserIDPwdLoginReqDef, 272),
        WIRE_SIZE(CommonRes, 4),
        WIRE_SIZE(CommonError, 128),
        WIRE_SIZE(CheckVersionResDef, 36),
        WIRE_SIZE(GameConfResDef, 2384),
        WIRE_SIZE(RollNoticeResDef, 4),
        WIRE_SIZE(ThirdLoginResDef, 104),
        WIRE_SIZE(GuestLoginResDef, 100),
        WIRE_SIZE(UserLoginResDef, 840),
        WIRE_SIZE(RoomInfoRes, 8),
        WIRE_SIZE(HttpRoomTypeInfo, 76),
        WIRE_SIZE(HttpServerInfo, 44),
        WIRE_SIZE(GetRoomOnLineNumResDef, 4),
        WIRE_SIZE(RoomOnLineNumDef, 8),
        WIRE_SIZE(GetReliefRes, 8),
        WIRE_SIZE(GameRecordGameStateResDef, 36),
        WIRE_SIZE(GetOneUserGameInfoResDef, 8),
        WIRE_SIZE(OneUserGameInfoDef, 32),
        WIRE_SIZE(GetProxyInfoResDef, 4),
        WIRE_SIZE(HttpProxyInfoDef, 8),
        WIRE_SIZE(GetUserURLResDef, 204),
        WIRE_SIZE(FindUserNowGameRes, 24),
        WIRE_SIZE(GetAwardResDef, 4),
        WIRE_SIZE(GetAwardInfoDef, 8),
        WIRE_SIZE(RefreshInfullRes, 28),
        WIRE_SIZE(SearchUserInfoRes, 272),
        WIRE_SIZE(UserIDPwdLoginResDef, 36),
    });
}

} // namespace
} // namespace billiards
