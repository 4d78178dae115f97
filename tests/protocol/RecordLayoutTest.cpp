/*
 * Pins the bytes of the records that go over the wire. One test checks the size of each record;
 * the others fill records with small, mostly distinct values, turn them into bytes with
 * XConvert::ToByte and compare these with hex digits written out by hand. The two complement each
 * other: a size shows that a field was added, dropped or widened, while the bytes show that two
 * fields of equal width changed places. A failure means that the layout has changed for whoever
 * reads these records at the other end.
 */
#include "eightball/protocol/wire/EB_Messages.h"
#include "lobby/wire/TableMessages.h"
#include "snooker/protocol/wire/SNK_Messages.h"
#include "tests/support/WireTesting.h"

namespace billiards {
namespace {

// Compares a whole record whose first 12 bytes are left at zero, so the digits cover only what
// follows them. The sizes in the table below include those 12: a PlayerLeaveTableNoticeDef has 9
// bytes of digits and a size of 21. The digits are also the failure message, which tells the
// records of one test apart.
template <class Record>
void ExpectBody(const Record& record, const std::string& digits) {
    EXPECT_EQ(XConvert::ToByte(record), Hex(Zeros(12) + digits)) << digits;
}

TEST(RecordLayout, EveryRecordHasItsWireSize) {
    // The sizes follow no common alignment: 21, 13 and 271 are odd, so some records end right
    // after their last field without being filled up to a multiple of four. EB_HRI_OneBallInfoDef,
    // at 8 bytes, is too small to hold the 12 leading bytes that ExpectBody assumes.
    ExpectWireSizes({
        WIRE_SIZE(GameInfoResDef, 28),
        WIRE_SIZE(ClientPlayerInfoDef, 332),
        WIRE_SIZE(PlayerLeaveTableReqDef, 16),
        WIRE_SIZE(PlayerLeaveTableNoticeDef, 21),
        WIRE_SIZE(GamePlayerReadyNoticeDef, 13),
        WIRE_SIZE(GameAgainLoginResDef, 24),
        WIRE_SIZE(GameSitDownReqDef, 24),
        WIRE_SIZE(GameSitDownResDef, 20),
        WIRE_SIZE(FaceChatMsgDef, 476),
        WIRE_SIZE(PlayerTuoguanDef, 14),
        WIRE_SIZE(PlayerUpdateLvdDef, 24),
        WIRE_SIZE(RefreshUserInfoReqDef, 16),
        WIRE_SIZE(RefreshUserInfoResDef, 40),
        WIRE_SIZE(GameChatInfoDef, 271),
        WIRE_SIZE(GameIntoMoneyReqDef, 24),
        WIRE_SIZE(GameIntoMoneyResDef, 16),
        WIRE_SIZE(ClientGPSInfoReqDef, 184),
        WIRE_SIZE(OneTaskMsgDef, 226),
        WIRE_SIZE(SendGiftPropDef, 32),

        WIRE_SIZE(MoveStickInfoDef, 24),
        WIRE_SIZE(MoveWhiteBallInfoDef, 28),
        WIRE_SIZE(HitReqDef, 36),
        WIRE_SIZE(GameResultExTipDef, 256),

        WIRE_SIZE(EB_GameStartServerDef, 48),
        WIRE_SIZE(EB_HitServerDef, 22),
        WIRE_SIZE(EB_HitResultInfoDef, 36),
        WIRE_SIZE(EB_HRI_OneBallInfoDef, 8),
        WIRE_SIZE(EB_HRI_InfoDetailDef, 15),
        WIRE_SIZE(EB_HitTimeOutDef, 15),
        WIRE_SIZE(EB_GameResultServerDef, 67),
        WIRE_SIZE(EB_GameAgainLoginExtraDef, 64),

        WIRE_SIZE(SNK_GameStartServerDef, 48),
        WIRE_SIZE(SNK_HitServerDef, 24),
        WIRE_SIZE(SNK_HitResultInfoDef, 32),
        WIRE_SIZE(SNK_HitTimeOutDef, 16),
        WIRE_SIZE(SNK_ScoreInfoDef, 18),
        WIRE_SIZE(SNK_PlayerSurrenderDef, 13),
        WIRE_SIZE(SNK_GameResultServerDef, 84),
        WIRE_SIZE(SNK_MoveColorBallInfoDef, 32),
        WIRE_SIZE(SNK_SyncAllBallsPosition, 216),
        WIRE_SIZE(SNK_GameAgainLoginExtraDef, 64),
    });
}

TEST(RecordLayout, TableRecords) {
    // Numbers go low byte first: 1000 is 0x03E8 and is written E8 03 00 00. Two zero bytes after
    // the single-byte fields put BasePoint on a multiple of four.
    ExpectBody(
        GameInfoResDef{.ResType = 2, .MinStartNum = 3, .BasePoint = 1000, .SendCardTime = 30, .MaxTimeoutCount = 4},
        "02 03 0000 E8030000 1E000000 04000000");
    // -1 fills all four bytes with FF, which also shows that the field is four bytes wide. The
    // last four bytes belong to no value set here and must stay zero.
    ExpectBody(GameSitDownReqDef{.TableID = 7, .TableNumExtra = -1}, "07000000 FFFFFFFF 00000000");
    ExpectBody(GameSitDownResDef{.Result = SitDownStatus::StandUp, .TableNumExtra = 1, .TableID = 9},
               "02 01 0000 09000000");
    // Nothing follows the final single byte, so this record must not be padded at its end.
    ExpectBody(PlayerLeaveTableNoticeDef{.iLeaveState = -1, .iUserID = 5, .cTableNumExtra = 2}, "FFFFFFFF 05000000 02");
    // Text sits in the record at a fixed width and is filled up with zeros: one letter and 255
    // zeros make 256 bytes, one letter and 199 zeros make 200. With the four single bytes, UserID
    // and the leading 12 that gives 476, the size listed above.
    ExpectBody(FaceChatMsgDef{.SenderPos = 1,
                              .ChatType = GameChatType::PlayerDetailEmoji,
                              .ChatIndex = 4,
                              .ReceiverPos = 2,
                              .Content = "a",
                              .IconUrl = "b",
                              .UserID = 6},
               "01 03 04 02 61" + Zeros(255) + "62" + Zeros(199) + "06000000");
    // The four texts take 32, 32, 200 and 24 bytes, and each starts with a different letter, so
    // swapped texts would show. The money that follows takes eight bytes, unlike the four-byte
    // counts after it.
    ExpectBody(ClientPlayerInfoDef{.UserID = 1,
                                   .szUserName = "a",
                                   .szNickName = "b",
                                   .szShowUrl = "c",
                                   .szIP = "d",
                                   .liMoney = 2,
                                   .nowExp = 3,
                                   .iWinNum = 4,
                                   .iAllNum = 5,
                                   .cServerTablePos = 6,
                                   .cSexType = 7,
                                   .cIfReady = 8,
                                   .cIfDis = 9,
                                   .timeoutCount = 10},
               "01000000 61" + Zeros(31) + "62" + Zeros(31) + "63" + Zeros(199) + "64" + Zeros(23) +
                   "0200000000000000 03000000 04000000 05000000 06 07 08 09 0A000000");
}

TEST(RecordLayout, RelayedRecords) {
    // Floats are sent as their IEEE 754 bits, low byte first: 1 is 3F800000 and becomes 0000803F,
    // -2 is C0000000 and becomes 000000C0. The opposite signs and different sizes show which
    // component comes first.
    ExpectBody(MoveStickInfoDef{.cTableNumExtra = 2, .f2StickDir = {1, -2}}, "02 000000 0000803F 000000C0");
    ExpectBody(MoveWhiteBallInfoDef{.cTableNumExtra = 1, .cMoveState = 2, .fExTime = 0.5f, .f2WhiteBallPos = {1, -2}},
               "01 02 0000 0000003F 0000803F 000000C0");
    // The three single bytes are followed by one zero byte, so the floats start on a multiple of
    // four. The angle 90 is 42B40000 and appears as 0000B442.
    ExpectBody(HitReqDef{.cTableNumExtra = 1,
                         .cIfAfterAgainLogin = 2,
                         .ucLeftSendTime = 30,
                         .f2StickDir = {1, -2},
                         .f2BallSideInfo = {0.5f, 90},
                         .fPowerPercent = 0.25f},
               "01 02 1E 00 0000803F 000000C0 0000003F 0000B442 0000803E");
    // The inner braces fill the part that comes first, and the 8 after them lands in the last four
    // bytes. Larger values check the byte order: 0x202 gives 02 02 00 00, and 300, which is 0x12C,
    // gives 2C 01 00 00. The head length 36 is 0x24, in a single byte.
    ExpectBody(EB_HitResultInfoDef{{.cTableNumExtra = 2,
                                    .ucInfoVersion = 1,
                                    .ucInfoHeadLen = 36,
                                    .cFirstHitIndex = 9,
                                    .uiIntoPocketInfo = 0x202,
                                    .uiHitBoardState = 3,
                                    .uiTotalMsgLen = 300,
                                    .ucMemSize = 4,
                                    .ucQualityLevel = 5,
                                    .ucCalculateTime = 6,
                                    .ucPureCalculateTime = 7},
                                   8},
               "02 01 24 09 02020000 03000000 2C010000 04 05 06 07 08000000");
}

TEST(RecordLayout, EightBallRecords) {
    // Ten single bytes with nothing after them, hence 22 in all. The eighth is a packed break: for
    // true, 3 and 1 it is 0x4B, which is 64 + 8 × 1 + 3.
    ExpectBody(EB_HitServerDef{.cTableNumExtra = 1,
                               .cHitState = 2,
                               .cWhiteBallState = 3,
                               .cComboNum = 4,
                               .cPlayerOfSmallNumBall = 5,
                               .cIfAfterAgainLogin = 6,
                               .cBallPotComboCount = 7,
                               .cLastShootBreakInfo = EB_BreakInfo{true, 3, 1}.Pack(),
                               .cShowSendTime = 9,
                               .cResetBalls = 10},
               "01 02 03 04 05 06 07 4B 09 0A");
    // Braces with one value set the first element of an array and leave the rest zero. Each money
    // array takes 16 bytes, so its value shows up as one byte and 15 zeros, and the three single
    // bytes at the end bring the record to 67.
    ExpectBody(EB_GameResultServerDef{.cIfLeaveTable = 1,
                                      .cMaxBallPotComboNum = {2, 3},
                                      .cWinPos = 4,
                                      .liShowMoneyResult = {5},
                                      .liMoneyResult = {6},
                                      .liNewMoney = {7},
                                      .cEndWithFoul = 8,
                                      .cLossType = 9,
                                      .cIfHaveTips = 10},
               "01 0203 04 05" + Zeros(15) + "06" + Zeros(15) + "07" + Zeros(15) + "08 09 0A");
    // The ball indexes take 15 bytes here, one set and 14 zero, against 16 in the snooker record.
    // Each pair of floats has only its first component set, so four zero bytes follow it.
    ExpectBody(EB_GameAgainLoginExtraDef{.cNowShootPlayer = 1,
                                         .cPlayerState = 2,
                                         .cPlayerOfSmallNumBall = 3,
                                         .cBallIndex = {4},
                                         .cIfWhiteBallFreeMove = 5,
                                         .cIfFristRealShoot = 6,
                                         .f2WhiteBallPos = {1},
                                         .iTotalShootCount = 7,
                                         .f2StickDir = {-2},
                                         .f2BallSideInfo = {0.5f},
                                         .fPowerPercent = 0.25f},
               "01 02 03 04" + Zeros(14) +
                   "05 06 0000803F 00000000 07000000 000000C0 00000000 0000003F 00000000 0000803E");

    const EB_BreakInfo afterBreak = EB_BreakInfo::Unpack(0x4B);
    EXPECT_EQ(std::tuple(afterBreak.wasBreak, afterBreak.smallBalls, afterBreak.bigBalls), std::tuple(true, 3, 1));
    // 0x0B is 0x4B without the bit worth 64. The low bits that gave 3 small balls are still there,
    // yet the count must read 0 once that bit is clear.
    EXPECT_EQ(EB_BreakInfo::Unpack(0x0B).smallBalls, 0);
}

TEST(RecordLayout, SnookerRecords) {
    // Two zero bytes follow the ten fields, so this record has 24 bytes where its eight-ball
    // counterpart has 22.
    ExpectBody(SNK_HitServerDef{.cTableNumExtra = 1,
                                .cHitState = 2,
                                .cWhiteBallState = 3,
                                .cComboNum = 4,
                                .cPlayerNextBallIndex = 5,
                                .cIfAfterAgainLogin = 6,
                                .cBallPotComboCount = 7,
                                .cLastShootBreakInfo = 8,
                                .cShowSendTime = 9,
                                .cCanSurrend = 10},
               "01 02 03 04 05 06 07 08 09 0A 0000");
    // The turn score is four bytes wide and starts right after two single bytes, with no gap to
    // align it. A compiler left to its own layout would put two bytes in between and spoil the
    // size of 18.
    ExpectBody(SNK_ScoreInfoDef{.cTableNumExtra = 1, .cPlayerScore = 2, .iTurnScore = 3}, "01 02 03 000000");
    // The winner's seat is a signed byte, so -1 is written FF. The two score arrays take 8 bytes
    // each, the money arrays 16, and one zero byte at the end brings the total to 84.
    ExpectBody(SNK_GameResultServerDef{.cIfLeaveTable = 1,
                                       .cMaxBallPotComboNum = {2, 3},
                                       .cWinPos = -1,
                                       .iGameScore = {11},
                                       .cHighestComboScore = {12},
                                       .liShowMoneyResult = {5},
                                       .liMoneyResult = {6},
                                       .liNewMoney = {7},
                                       .cEndWithFoul = 8,
                                       .cLossType = 9,
                                       .cIfHaveTips = 10},
               "01 0203 FF 0B" + Zeros(7) + "0C" + Zeros(7) + "05" + Zeros(15) + "06" + Zeros(15) + "07" + Zeros(15) +
                   "08 09 0A 00");
    const SNK_GameAgainLoginExtraDef extra{.cNowShootPlayer = 1,
                                           .cPlayerState = 2,
                                           .cPlayerScore = {3},
                                           .cBallIndex = {4},
                                           .cIfWhiteBallFreeMove = 5,
                                           .cIfFristRealShoot = 6,
                                           .cPlayerHighestScore = {8},
                                           .cColorBallResetState = {9},
                                           .f2WhiteBallPos = {1},
                                           .iTotalShootCount = 7,
                                           .f2StickDir = {-2},
                                           .f2BallSideInfo = {0.5f},
                                           .fPowerPercent = 0.25f};
    // Compared directly and not through ExpectBody, because this record has no 12 leading bytes:
    // its first field is at the very start. The digits alone therefore make up all 64 bytes, while
    // the eight-ball record reaches the same size with 52 bytes of digits.
    EXPECT_EQ(XConvert::ToByte(extra), Hex("01 02 0300 04" + Zeros(15) + "05 06 0800 0000 09" + Zeros(5) +
                                           "0000803F 00000000 07000000 000000C0 00000000 0000003F 00000000 0000803E"));
}

} // namespace
} // namespace billiards
