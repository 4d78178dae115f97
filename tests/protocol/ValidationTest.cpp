/*
 * Checks which wire records and messages are accepted and which are refused. Each case starts from
 * a sound record and hands it, with a list of small faults, to ExpectFaultsCaught, which tries the
 * faults one at a time. The verdict comes either from IsValid on a single record or, for messages
 * of several parts, from a reader that throws WireError. Sound values often sit at the edge of the
 * accepted range, with a fault just past it.
 */
#include "eightball/protocol/wire/EB_Messages.h"
#include "lobby/wire/TableMessages.h"
#include "match/wire/ShotReport.h"
#include "snooker/protocol/wire/SNK_Messages.h"

#include <gtest/gtest.h>

#include <numeric>

namespace billiards {
namespace {

/// `sound` must be accepted, and must no longer be after any one of the faults.
template <class Record, class Check>
void ExpectFaultsCaught(const Record& sound, Check accepts, std::initializer_list<void (*)(Record&)> faults) {
    EXPECT_TRUE(accepts(sound));
    int index = 0;
    for (const auto fault : faults) {
        // A fresh copy for each fault keeps the faults from adding up, so one that is wrongly
        // accepted can't hide behind an earlier one.
        Record record = sound;
        fault(record);
        EXPECT_FALSE(accepts(record)) << "fault " << index;
        ++index;
    }
}

// Turns a reader's outcome into a bool. Only WireError counts as a refusal; an exception of
// another type escapes and fails the test.
template <class Read>
bool Succeeds(Read read) {
    try {
        read();
        return true;
    } catch (const WireError&) {
        return false;
    }
}

// Wrapping the call in a generic lambda lets one object stand for IsValid on every record type.
const auto kIsValid = [](const auto& record) { return IsValid(record); };

TEST(Validation, RelayedFloats) {
    // The direction has length 1, as 0.36 + 0.64 = 1, and the first fault makes it zero. NAN has
    // faults of its own because every ordered comparison with it is false, so a check for "too
    // small or too large" would let it through.
    ExpectFaultsCaught<HitReqDef>(
        {.f2StickDir = {0.6f, -0.8f}, .f2BallSideInfo = {0.6f, 270}, .fPowerPercent = 1}, kIsValid,
        {[](auto& r) { r.f2StickDir = {}; }, [](auto& r) { r.f2StickDir[1] = NAN; },
         [](auto& r) { r.f2StickDir[0] = INFINITY; }, [](auto& r) { r.f2BallSideInfo[0] = 1.1f; },
         [](auto& r) { r.f2BallSideInfo[1] = NAN; }, [](auto& r) { r.fPowerPercent = 1.01f; },
         [](auto& r) { r.fPowerPercent = NAN; }});
    ExpectFaultsCaught<SNK_MoveColorBallInfoDef>({.iBallID = 16, .f2ColorBallPos = {1.77f, -1.13f}}, kIsValid,
                                                 {[](auto& r) { r.iBallID = 10; }, [](auto& r) { r.iBallID = 17; },
                                                  [](auto& r) { r.f2ColorBallPos[0] = NAN; },
                                                  [](auto& r) { r.f2ColorBallPos[1] = 1.13f; }});
}

TEST(Validation, SeatsTargetsAndRacks) {
    ExpectFaultsCaught<EB_HitServerDef>(
        {.cTableNumExtra = 2}, kIsValid,
        {[](auto& r) { r.cTableNumExtra = 0; }, [](auto& r) { r.cPlayerOfSmallNumBall = 3; }});
    ExpectFaultsCaught<SNK_HitServerDef>({.cPlayerNextBallIndex = 7}, kIsValid,
                                         {[](auto& r) { r.cTableNumExtra = 2; },
                                          [](auto& r) { r.cPlayerNextBallIndex = 8; },
                                          [](auto& r) { r.cPlayerNextBallIndex = -1; }});
    // A rack must hold each ball from 1 to 15 once. The first fault stays in range but makes 2
    // appear twice and 15 not at all.
    ExpectFaultsCaught<EB_GameStartServerDef>(
        {.cBallIndex = {15, 2, 3, 4, 8, 6, 7, 5, 9, 10, 11, 12, 13, 14, 1}}, kIsValid,
        {[](auto& r) { r.cBallIndex[0] = 2; }, [](auto& r) { r.cBallIndex[0] = 16; },
         [](auto& r) { r.cBallIndex[0] = 0; }});
}

TEST(Validation, ShotReports) {
    ShotPayload payload;
    payload.balls.resize(kPoolTable.ballCount, {.finalPose = {{1, 2, 3}}, .records = {{.ui16Time = 5}}});
    const Bytes message =
        ShotReport::Write(EB_HitResultInfoDef{{.cFirstHitIndex = 15, .uiIntoPocketInfo = 0x8001}}, payload);
    EXPECT_EQ(ShotReport::Read(message, kPoolTable).payload, payload);
    // The first ball's pose starts at byte 36 of the message.
    EXPECT_EQ(XConvert::ToObject<BallPose>(ByteView(message).subspan(36)), payload.balls[0].finalPose);

    // Only the head is overwritten, and the payload behind it stays as written, so a refusal comes
    // from the changed head field.
    const auto isReadable = [&](const EB_HitResultInfoDef& head) {
        Bytes changed = message;
        std::ranges::copy(XConvert::ToByte(head), changed.begin());
        return Succeeds([&] { ShotReport::Read(changed, kPoolTable); });
    };
    // The sound head is read back from the message, so it carries the lengths as sent, and one
    // byte more or less must be noticed. Pocket bits 0 to 15 are allowed, as in 0x8001, while 1 <<
    // 16 is one bit too far.
    ExpectFaultsCaught<EB_HitResultInfoDef>(
        XConvert::ToObject<EB_HitResultInfoDef>(message), isReadable,
        {[](auto& r) { ++r.uiTotalMsgLen; }, [](auto& r) { --r.uiTotalMsgLen; }, [](auto& r) { r.uiTotalMsgLen = 20; },
         [](auto& r) { r.ucInfoHeadLen = 0; }, [](auto& r) { r.cFirstHitIndex = -1; },
         [](auto& r) { r.cFirstHitIndex = 16; }, [](auto& r) { r.uiIntoPocketInfo = 1 << 16; }});
}

TEST(Validation, ARestoredFrame) {
    SNK_GameAgainLoginExtraDef sound{.cIfWhiteBallFreeMove = 1};
    std::iota(sound.cBallIndex.begin(), sound.cBallIndex.end(), 1);
    // The extra record is read as the part that follows the login answer, so both are serialised
    // together.
    const auto isReadable = [](const auto& extra) {
        return Succeeds([&] { SNK_AgainLogin::Read(XConvert::ToByte(GameAgainLoginResDef{}, extra)); });
    };
    ExpectFaultsCaught<SNK_GameAgainLoginExtraDef>(
        sound, isReadable,
        {[](auto& r) { r.cNowShootPlayer = 2; }, [](auto& r) { r.cBallIndex[3] = 40; },
         [](auto& r) { r.f2WhiteBallPos[0] = 9; }, [](auto& r) { r.f2StickDir[0] = NAN; },
         [](auto& r) { r.fPowerPercent = -1; },
         [](auto& r) {
             // The count promises a shot whose poses the message doesn't hold.
             r.iTotalShootCount = 1; /* and no poses */
         }});
}

} // namespace
} // namespace billiards
