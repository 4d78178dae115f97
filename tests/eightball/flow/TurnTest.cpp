/*
 * Plays turns from both sides and checks what each side sees of them. The player acts through
 * taps, drags and the cue, the opponent through staged shots that go to the server as a request
 * and a report; the client replays the report and then takes in the next turn. UntilNextTurn runs
 * an action and waits for that turn, so whatever shows during a replay has to be awaited inside
 * the action. After many shots the client's table is compared with the referee's.
 */
#include "eightball/protocol/EB_SendMsg.h"
#include "eightball/protocol/wire/EB_Messages.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/Text.h"
#include "match/panels/controls/BallSideLayer.h"
#include "tests/eightball/flow/EightBallMatch.h"
#include "tests/support/LogCapture.h"

namespace billiards::flow_test {
namespace {

struct Turns : EightBallMatch {
    /// The opponent's shot, during whose replay that banner must come.
    void OpponentPlaysShowing(const StagedShot& shot, std::string_view banner) {
        // The banner is awaited inside the action because it belongs to the replay, which is over
        // once the next turn has come.
        UntilNextTurn([&] {
            opponent.RequestShot();
            opponent.Report(shot, Table());
            // The report takes real time to come; the banner's five seconds are the replay's.
            Await("the replay", [] { return PhysicsManager::Instance()->IsReplaying(); });
            AwaitShown(banner, 5);
        });
    }
    // Nobody acts, so the next turn can come from nothing but the clock.
    void LetTheClockRunOut() {
        UntilNextTurn([] {});
    }
};

TEST_F(Turns, TheBreakIsPlacedBehindTheLineAndReachesTheOpponentAsItWasPlayed) {
    StartGame(Breaker::Player);
    EXPECT_TRUE(IsOwnTurn() && HasBallInHand());
    EXPECT_TRUE(IsShown("AniGameStart/Tip_Strong/ImgSelfTip"));
    KeepPicture("break");

    // Aims beyond the break line on purpose: x must be held back at the line, while z keeps the
    // 0.1 that was asked for.
    DragCueBallTo({0.3f, 0.1f});
    const Vector3 placed = PositionOf(kCueBallId);
    EXPECT_LE(placed.x, kPoolTable.breakLineX + 1e-4f);
    EXPECT_NEAR(placed.z, 0.1f, 0.005f);
    Await("the placement", [&] { return opponent.received.Count(MatchMessage::kMoveWhiteBall) > 0; });
    EXPECT_THAT(opponent.received.Last<MoveWhiteBallInfoDef>(MatchMessage::kMoveWhiteBall).f2WhiteBallPos,
                ElementsAre(placed.x, placed.z));

    Tap("ShootControl/Btn_SetBallSide");
    RunSeconds(kDialogEntranceSeconds);
    // Draw: a full-power follow off the apex ran into a middle pocket.
    Tap(LocalPointToScreenPoint(Shown("BallSide_Layer"), {0, -100}));
    Tap(LocalPointToScreenPoint(Shown("BallSide_Layer"), {400, 200}));
    // The rack's order comes with the game's start, so the ball at the apex is looked up instead
    // of being assumed.
    AimAtBall(Game().m_startBallIndexArray[0]);
    // Taken before the shot, to be compared with the direction that reaches the opponent.
    const Vector3 aim = AimDirection();
    Shoot(1);

    const auto request = opponent.received.Last<HitReqDef>(MatchMessage::kHitRequest);
    EXPECT_NEAR(request.f2StickDir[1], aim.z, 1e-5);
    EXPECT_NEAR(request.f2BallSideInfo[1], -90, 1);
    EXPECT_NEAR(request.fPowerPercent, 1, 1e-3);
    const auto report = ShotReport::Read(opponent.received.Last(MatchMessage::kHitResult), kPoolTable);
    EXPECT_EQ(report.head.cFirstHitIndex, Game().m_startBallIndexArray[0]);
    EXPECT_EQ(Referee()["foul"], "");
    ExpectTableAsRefereed();
    EXPECT_EQ(BallSideLayer::Instance->SideRadiusPercent(), 0) << "the spin is for one shot";
}

TEST_F(Turns, TheOpponentsPlacementAimAndSpinAreShownInOrderBeforeTheShot) {
    StartGame(Breaker::Opponent);
    EXPECT_FALSE(IsOwnTurn() || HasBallInHand());
    opponent.PlaceCueBall({-0.8f, 0.3f});
    opponent.Aim({1, 0});
    opponent.RequestShot({0.5f, 90});
    // All three messages were sent at once, yet the hand that moves the ball must show first and
    // the spin after it. By then the ball lies at its new place and the cue has turned.
    Await("the ball's glide", [] { return IsShown("MoveHand"); });
    AwaitShown("BallSide_Layer");
    EXPECT_TRUE(LiesAt(kCueBallId, {-0.8f, 0.3f}));
    EXPECT_NEAR(AimDirection().x, 1, 1e-5);

    UntilNextTurn([&] { opponent.Report({.firstHit = 1, .moved = {{0, {0, 0.3f}}, {1, {-0.2f, -0.4f}}}}, Table()); });
    ExpectTableAsRefereed();
    EXPECT_TRUE(LiesAt(1, {-0.2f, -0.4f}));
    EXPECT_TRUE(IsOwnTurn() && ShowsText("Your turn"));
    EXPECT_FALSE(HasBallInHand() || IsShown("BallSide_Layer"));
    EXPECT_THAT(GlowingBalls(), IsEmpty()) << "the table is open";
}

TEST_F(Turns, APotOnTheBreakDecidesNoGroupButCountsTowardsTheCombo) {
    StartGame(Breaker::Opponent);
    // The break pots balls of both groups. The shot after it hits a small ball and pots a large
    // one, and the third, which hits and pots ball 3, settles the groups at last.
    OpponentPlays({.firstHit = 1, .potted = {1, 2, 9}});
    EXPECT_FALSE(Game().IsDiffBall());
    OpponentPlays({.firstHit = 3, .potted = {10}});
    EXPECT_FALSE(Game().IsDiffBall()) << "it hit one group and potted the other";
    UntilNextTurn([&] {
        opponent.RequestShot();
        opponent.Report({.firstHit = 3, .potted = {3}}, Table());
        AwaitText("You are stripes");
    });
    OpponentPlaysShowing({.firstHit = 4, .potted = {4}}, "eff_combo_2_4");
    OpponentPlays({.firstHit = 5});

    // The player has stripes, 9 to 15. The break took 9 and the second shot 10, so five are left
    // to glow.
    EXPECT_THAT(GlowingBalls(), ElementsAre(11, 12, 13, 14, 15));
    ExpectTableAsRefereed();
}

TEST_F(Turns, TheComboStartsFromWhatTheBreakPottedOfTheGroup) {
    StartGame(Breaker::Opponent);
    OpponentPlays({.firstHit = 1, .potted = {1, 2, 9}});
    UntilNextTurn([&] {
        opponent.RequestShot();
        opponent.Report({.firstHit = 3, .potted = {3}}, Table());
        AwaitShown("eff_combo_2_4");
        // Read during the replay, before the next turn has come: 1 and 2 from the break and now 3
        // make three, while 9 belongs to the other group.
        EXPECT_EQ(Game().m_iBallPotComboNum, 3);
    });
    EXPECT_EQ(Game().m_iBallPotComboNum, 3) << "the referee counts alike";
    // Balls 4 and 5 raise the count from 3 to 5; 10 is the other group's and adds nothing. Five is
    // where the next banner begins.
    OpponentPlaysShowing({.firstHit = 4, .potted = {4, 10, 5}}, "eff_combo_5_7");
    EXPECT_EQ(Game().m_iBallPotComboNum, 5);
}

TEST_F(Turns, ThePlayerClearsTheTableAndWinsOnTheEight) {
    StartAtOwnTurn();
    for (int id = 9; id <= 15; ++id) {
        Pot(id);
        ASSERT_TRUE(IsOwnTurn() && ShowsText("Keep going")) << id << Referee();
        // Ball 9 gives a combo of 1, and ball 15 gives 7.
        EXPECT_EQ(Game().m_iBallPotComboNum, id - 8);
        ExpectTableAsRefereed();
    }
    EXPECT_THAT(GlowingBalls(), ElementsAre(8));
    KeepPicture("on-the-eight");
    // The last pot is played in its separate steps, so that the banner can be awaited while the
    // shot is still being shown.
    LineUpPot(8);
    PullAndRelease(kPotPower);
    AwaitShown("CleanTable", 5);

    AwaitShown(kPlayAgain);
    KeepPicture("won");
    EXPECT_TRUE(IsShown(kVictory) && IsShown("tx_left/combo/CleanTable"));
    // The 100'000 that the player came with and the stake of 10'000 won.
    EXPECT_EQ(GDUtil::myPlay()->iMoney, 110'000);
    Tap("GameResult_Layer/root/Btn_back");
    const KinetBackCocosDataDef record = RunUntilQuit();
    EXPECT_EQ(record.iBackEventType, AppBackCocosManager::ET_NOTHING);
    EXPECT_EQ(record.liMoney, 110'000);
}

TEST_F(Turns, TheOlderReportLayoutCarriesTheHeadThenAtMostTwoKeyframesABall) {
    StartAtOwnTurn();
    Pot(9);
    ASSERT_TRUE(IsOwnTurn());
    // The pot has already sent one report, so the wait below looks for one more than this.
    const int sent = wire.fromClient.Count(MatchMessage::kHitResult);
    const LogCapture log;
    EB_SendMsg::GetInstance()->SendHitResult_ByStruct(9);
    Await("the report", [&] { return wire.fromClient.Count(MatchMessage::kHitResult) > sent; });

    const Bytes& message = wire.fromClient.Last(MatchMessage::kHitResult);
    std::size_t offset = 0;
    // Reading moves the offset past what was read, so the head's own length field can be checked
    // against it and the ball blocks follow on from there.
    const auto head = XConvert::ToObject<EB_HitResultInfoDef>(message, offset);
    EXPECT_EQ(head.cTableNumExtra, State().MyServerTablePos + 1);
    EXPECT_EQ(head.ucInfoHeadLen, offset);
    EXPECT_EQ(head.cFirstHitIndex, 9);
    EXPECT_EQ(head.uiIntoPocketInfo, 1U << 9);
    const ShotPayload shot = PhysicsManager::Instance()->Shot().Payload();
    for (int id = 0; id < std::ssize(shot.balls); ++id) {
        const auto block = XConvert::ToObject<EB_HRI_OneBallInfoDef>(message, offset);
        const auto& records = shot.balls[id].records;
        // Stops at once on a mismatch, since a wrong number of details would shift the reading of
        // all later blocks.
        ASSERT_EQ(block.iBallID, id);
        ASSERT_EQ(block.iInfoNum, std::min<std::size_t>(records.size(), 2)) << id;
        // The keyframes sent are the last ones: of five records the fourth and fifth, of one
        // record that one, of none nothing.
        for (const BallMoveInfo_Short& record : std::span(records).last(block.iInfoNum)) {
            const auto detail = XConvert::ToObject<EB_HRI_InfoDetailDef>(message, offset);
            EXPECT_EQ(detail.ui16Time, record.ui16Time);
            EXPECT_EQ(detail.ucState, record.ucState);
            EXPECT_EQ(detail.ballInfo, record.pose);
        }
    }
    EXPECT_EQ(offset, message.size());
    EXPECT_TRUE(log.Contains("SendHitResult ball[9 move info num[2] "));
    EXPECT_TRUE(IsOwnTurn()) << "the server passes over a report that comes with no shot";
}

TEST_F(Turns, TheEightTooEarlyLoses) {
    StartAtOwnTurn();
    // Ball 3 gives the player the small group, of which six are still on the table when the eight
    // falls.
    Pot(3);
    Pot(8);
    AwaitShown("GameResult_EndTip/Tip_Weak");
    EXPECT_TRUE(ShowsGameText(28));
    AwaitShown(kPlayAgain);
    KeepPicture("lost");
    EXPECT_TRUE(IsShown(kDefeat));
    EXPECT_FALSE(IsShown("MainUI"));
    EXPECT_EQ(GDUtil::myPlay()->iMoney, 90'000);
}

TEST_F(Turns, TheEightOnTheBreakRacksAgain) {
    StartGame(Breaker::Opponent);
    const Vector3 racked = PositionOf(2);
    // The cue ball falls together with the eight, so the balls are racked again and the player
    // also gets the ball in hand.
    OpponentPlays({.firstHit = 1, .potted = {2, 8, 0}});
    EXPECT_TRUE(IsOwnTurn() && HasBallInHand());
    RunSeconds(3);
    EXPECT_TRUE(LiesAt(2, {racked.x, racked.z})) << "it has left the tray";
    EXPECT_EQ(Game().InPocketBallNum(), 0);
    Shoot(1);
    ExpectTableAsRefereed();
}

TEST_F(Turns, AScratchOnTheBreakGivesTheBallInHandAnywhereAndTheNextPotDecidesTheGroups) {
    StartGame(Breaker::Opponent);
    OpponentPlays({.firstHit = 1, .potted = {0}});
    EXPECT_TRUE(HasBallInHand() && ShowsText("Opponent fouled"));
    DragCueBallTo({0.2f, 0.3f});
    EXPECT_TRUE(LiesAt(kCueBallId, {0.2f, 0.3f}, 0.005f)) << "beyond the break line";
    Pot(1);
    EXPECT_TRUE(Game().IsDiffBall() && Game().IsPlayerHitSmall(Game().MyServerTablePos));
    Pot(2);
    // The player owns the small balls by now, so touching 9 first is a foul and costs the turn.
    Hit(9);
    EXPECT_EQ(Referee()["foul"], "wrong-ball-first");
    EXPECT_TRUE(ShowsText("Your opponent has ball in hand"));
    EXPECT_FALSE(IsOwnTurn() || HasBallInHand());

    // Ball 3 is moved onto the start spot in the same shot that pots the cue ball, so the cue ball
    // has to be put down somewhere else.
    OpponentPlays({.firstHit = 9, .potted = {9, 0}, .moved = {{3, kPoolTable.startSpot}}});
    EXPECT_TRUE(HasBallInHand() && ShowsText("Opponent fouled"));
    EXPECT_TRUE(Table().Placement().IsPosNotOverlapWithBall(PositionOf(kCueBallId))) << "its spot was taken";
    DragCueBallTo({0.2f, -0.3f});
    EXPECT_TRUE(LiesAt(kCueBallId, {0.2f, -0.3f}, 0.005f));
    DragCueBallTo(kPoolTable.startSpot);
    EXPECT_TRUE(LiesAt(kCueBallId, {0.2f, -0.3f}, 0.005f)) << "it cannot be put on a ball";
    ExpectTableAsRefereed();
}

TEST_F(Turns, TheThirdTimeOutLosesAndAReLoginForgetsNone) {
    StartAtOwnTurn();
    const double begin = Clock::RealTime();
    LetTheClockRunOut();
    EXPECT_NEAR(Clock::RealTime() - begin, 30, 3);
    EXPECT_TRUE(ShowsText("Time is up (1/3)")) << "the next turn's tip leaves it standing";
    EXPECT_FALSE(IsOwnTurn());

    // The client logs in again by itself, and the turn still running comes with the login, which
    // is what is waited for.
    UntilNextTurn([&] { wire.Cut(); });
    OpponentTimesOut();
    EXPECT_TRUE(HasBallInHand() && ShowsGameText(24));
    // This one must count as the second; a client that started afresh after the login would show
    // the first again.
    LetTheClockRunOut();
    EXPECT_TRUE(ShowsText("Time is up (2/3)"));

    OpponentTimesOut();
    LetTheClockRunOut();
    EXPECT_EQ(Referee("result")["lossType"], LossKind::kTimeOuts);
    EXPECT_TRUE(ShowsGameText(26));
    AwaitShown(kDefeat);
}

TEST_F(Turns, ATurnStartsWithTheSecondsThatTheServerLeavesIt) {
    StartAtOwnTurn();
    // 5 is taken as sent. 0 and 99 are no usable rest of a turn of 30 seconds, so both start the
    // full 30.
    for (const auto& [sent, shown] : {std::pair<std::int8_t, const char*>{5, "5"}, {0, "30"}, {99, "30"}}) {
        UntilNextTurn(
            [&] { wire.Forge(MatchMessage::kTurn, EB_HitServerDef{.cTableNumExtra = 2, .cShowSendTime = sent}); });
        EXPECT_EQ(Shown("MainUI/Timer/TextNum").GetComponent<Text>()->GetText(), shown);
    }
}

TEST_F(Turns, TheClockPutsBackABallThatIsHeldAndShootsACueThatIsDrawn) {
    serverSettings.turn.seconds = 5;
    StartGame(Breaker::Player);
    // The finger stays down until the turn has passed. The ball must go back to its racked place,
    // not stay where it was dragged.
    UntilNextTurn([&] {
        const Vector2 grip = Finger::PointOf(Shown("BallMoveTouchPanel"));
        Finger::Get().Press(grip);
        Finger::Get().MoveTo(grip + Vector2(-80, 80));
    });
    EXPECT_TRUE(LiesAt(kCueBallId, kPoolTable.rackedCueBall));
    EXPECT_FALSE(IsOwnTurn());
    Finger::Get().Release();

    OpponentTimesOut();
    // Pressing the middle of the power bar draws the cue about half way. Without a release it is
    // the clock that shoots, with a power near 0.5.
    UntilNextTurn([&] { Finger::Get().Press(Finger::PointOf(Shown("ShootControl/Power"))); });
    EXPECT_NEAR(opponent.received.Last<HitReqDef>(MatchMessage::kHitRequest).fPowerPercent, 0.5f, 0.1f);
    EXPECT_EQ(Referee()["shots"], 1);
    Finger::Get().Release();
    // Letting go after the clock has shot must not send a second request.
    RunSeconds(1);
    EXPECT_EQ(wire.fromClient.Count(MatchMessage::kHitRequest), 1);
}

TEST_F(Turns, AShotThatComesAfterTheWatchersClockRanOutIsStillShown) {
    serverSettings.turn.seconds = 5;
    StartGame(Breaker::Opponent);
    // The watching client has counted five seconds and reported the time-out; the shot that comes
    // after it must still be replayed and pass the turn.
    Await("the watcher's time-out", [&] { return wire.fromClient.Count(MatchMessage::kTimeOut) == 1; });
    OpponentPlays({.firstHit = 1, .moved = {{1, {0, 0.3f}}}});
    ExpectTableAsRefereed();
    EXPECT_TRUE(IsOwnTurn());
}

TEST_F(Turns, WordsEmotesAndPropsTravelBothWaysEvenDuringAShot) {
    StartAtOwnTurn();
    const auto sent = [&] { return opponent.received.Last<FaceChatMsgDef>(AG_FactoryMessage::GAME_FACE_CHAT_MSG); };
    const auto open = [&](std::string_view button) {
        Tap(button);
        RunSeconds(kDialogEntranceSeconds);
    };
    open("Btn_Chat");
    Tap("BQ_Layer/TarvoAni_4");
    AwaitShown("Self_FaceAni");
    open("Btn_Chat");
    open("button_lt");
    Tap("TextItem_1");
    AwaitShown("Self_QuickWord");
    // The plus turns the one-byte index into an int, so that it is compared and printed as a
    // number and not as a character.
    EXPECT_EQ(std::pair(sent().ChatType, +sent().ChatIndex), std::pair(GameChatType::Quick, 1));

    open("MainUI/Other_Info/BtnHeadIcon");
    EXPECT_TRUE(ShowsText("50%"));
    KeepPicture("card");
    Tap("Button_DJ/3");
    AwaitShown("ani_face_2");
    EXPECT_EQ(sent().ReceiverPos, opponent.Seat());

    // Starts a shot without waiting for its end, so that the messages below arrive while it is
    // under way.
    PullAndRelease(1);
    const auto seat = static_cast<std::int8_t>(opponent.Seat());
    for (const GameChatType type : {GameChatType::Quick, GameChatType::PlayerDetailEmoji})
        opponent.Send(AG_FactoryMessage::GAME_FACE_CHAT_MSG,
                      FaceChatMsgDef{.SenderPos = seat, .ChatType = type, .ReceiverPos = std::int8_t(1 - seat)});
    AwaitShown("ani_face_0");
    EXPECT_TRUE(IsShown("Other_QuickWord"));
    EXPECT_FALSE(IsOwnTurn() || ShowsGameText(6) || ShowsGameText(7)) << "the next turn is still held";
}

} // namespace
} // namespace billiards::flow_test
