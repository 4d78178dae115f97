/*
 * Checks how message records turn into bytes and back: the size of each listed record, the head
 * patch of LogicDataPack, and the place of single fields through XConvert. Expected bytes follow
 * the field order, with integers low byte first and texts filled with zeros to the width of their
 * field. A reply made of several records is read with one running offset, which each read moves
 * past its own bytes.
 */
#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/LobbyReplies.h"
#include "foundation/wire/LobbyRequests.h"
#include "foundation/wire/Packers.h"
#include "tests/support/WireTesting.h"

#include <gtest/gtest.h>

namespace billiards {
namespace {

TEST(Records, HaveTheirWireSizes) {
    // Sizes are in bytes and cover the fixed part of a record only; a text or list that follows
    // it, such as the error message of AuthenResDef, is not counted.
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

TEST(Records, TheHeadPatchSetsVersionAndTypeAndNothingElse) {
    Bytes message = Hex("00 01 02 03 0000 0405 06070809 AABB");
    // Only the low 16 bits of the type are stored, so 0x7FFA1 becomes A1FF in bytes 4 and 5. Byte
    // 0 is set to 03, and the bytes between and after keep their values.
    LogicDataPack().Pack(message, 0x7FFA1);
    EXPECT_EQ(message, Hex("03 01 02 03 A1FF 0405 06070809 AABB"));
    EXPECT_EQ(LogicDataPack().UnPack(message), 0xFFA1);
    EXPECT_THROW(LogicDataPack().UnPack(Bytes(11)), WireError);
}

TEST(Records, TheLoginRequestIsLaidOutAsTheServerReadsIt) {
    AuthenReqDef login;
    login.UserID = 0x01020304;
    login.ServerID = 7;
    login.UserToken = "tok";
    login.VersionNum = "1.2.3.4.5.6.7.8";
    login.NewGameVer = 1;
    login.VipType = 2;
    login.LoginType = 3;
    login.NowVerType = 4;
    login.AgentID = -2;
    login.Language = 5;
    login.AuthType = 6;
    login.GroupId = 0x80000000;
    login.RoomCode = 9;
    login.RoomRules = "r";
    // The head stays zero here, since XConvert does not fill in version or type. The version text
    // has room for 12 bytes, so "1.2.3.4.5.6.7.8" is cut after "6." and has no closing zero. The
    // four one-byte fields 01 to 04 follow directly. Language and AuthType take a byte each, and
    // two bytes of padding bring GroupId to a multiple of four. The total is 148 bytes.
    EXPECT_EQ(XConvert::ToByte(login),
              Hex(Zeros(12) + "04030201 07000000 746F6B" + Zeros(29) + "312E322E332E342E352E362E" +
                  "01020304 FEFFFFFF 05060000 00000080 09000000 72" + Zeros(63)));
}

TEST(Records, TheLoginReplyAndTheProbeAreReadFromTheirOffsets) {
    // The fixed part ends after 60 bytes with the length of the error text, 2, and the text "no"
    // follows it. The byte FF is read as signed, so ErrorCode is -1.
    const auto reply = XConvert::ToObject<AuthenResDef>(
        Hex("03000000 A1FF0000 00000000  FF 01 0000 0A000000 25000000 0B000000 0C000000 5331" + Zeros(18) +
            "00010000 02000000 6E6F"));
    EXPECT_EQ(std::tie(reply.iMsgType, reply.ErrorCode, reply.AgainInFlag), std::tuple(0xFFA1, -1, 1));
    EXPECT_EQ(std::tie(reply.UserID, reply.GameID, reply.ServerID, reply.CenterServerID), std::tuple(10, 37, 11, 12));
    EXPECT_EQ(std::tie(reply.ServerName, reply.ServerTime, reply.ErrorMessage), std::tuple("S1", 256, "no"));

    // Three bytes of padding put DelayTime at offset 16. Its bytes read the same from either end,
    // so this checks that all eight are taken, not their order.
    const auto probe = XConvert::ToObject<NetWorkTestDef>(Hex(Zeros(12) + "02 000000 0100000000000001"));
    EXPECT_EQ(probe.Type, 2);
    EXPECT_EQ(probe.DelayTime, 0x0100000000000001);
}

TEST(Records, ARoomRequestAndItsReplyAreLaidOutAsTheLobbyServiceHasThem) {
    const RoomInfoMsg request{{"s", 8, 2, "m", 1, 3, "v", 4, "t", 5}, 1009, 6};
    EXPECT_EQ(XConvert::ToByte(request),
              Hex("73" + Zeros(31) + "08000000 02000000 6D" + Zeros(39) + "01000000 03000000 76" + Zeros(15) +
                  "04000000 74" + Zeros(31) + "05000000 F1030000 06000000"));

    // The parts are 4 bytes of result, 8 of counts, 76 for one room and 44 for one server, 132 in
    // all. The counts come before the lists because they tell ToList how many records to read.
    const Bytes reply = Hex("00000000  01000000 01000000  25000000 02000000 3130" + Zeros(18) + "30" + Zeros(19) +
                            "00000000 64000000" + Zeros(20) + "25000000 07000000 7F000001 29230000" + Zeros(8) +
                            "02000000 00000000 18000000 00000000 03000000");
    int offset = 0;
    EXPECT_EQ(XConvert::ToObject<CommonRes>(reply, offset).iResult, 0);
    const auto counts = XConvert::ToObject<RoomInfoRes>(reply, offset);
    const auto room = XConvert::ToList<HttpRoomTypeInfo>(reply, offset, counts.iRoomTypeNum).at(0);
    const auto server = XConvert::ToList<HttpServerInfo>(reply, offset, counts.iServerNum).at(0);
    EXPECT_EQ(std::tie(room.iGameID, room.iRoomID, room.szMinMoneyLimit, room.iBasePoint),
              std::tuple(37, 2, "10", 100));
    // The address keeps its bytes in the order sent: 7F 00 00 01 read low byte first is
    // 0x0100007F, the same form LiteralIp2Int returns. The port bytes 29 23 give 0x2329 = 9001.
    EXPECT_EQ(std::tie(server.iServerIP, server.iServerPort, server.iRoomID, server.iLongTime, server.iRoomOnlineNum),
              std::tuple(0x0100007F, 9001, 2, 24, 3));
    // Reaching the exact end shows that no record was read too short or too long.
    EXPECT_EQ(offset, std::ssize(reply));
}

} // namespace
} // namespace billiards
