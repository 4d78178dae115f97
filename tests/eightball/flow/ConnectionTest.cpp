/*
 * Breaks the connection between the client and the server at chosen moments of an eight-ball game
 * and checks what the player is left with. The tests cut or silence the wire, refuse logins, forge
 * messages or take the focus from the client's world. Where the game goes on, the client's table
 * is compared with the referee's; where it cannot, the test reads the record with which the client
 * quits. Many steps first wait until a message has reached the opponent, which shows that the
 * server had it before the line went.
 */
#include "foundation/wire/FactoryMessage.h"
#include "lobby/kit/SceneConstants.h"
#include "shell/data/GlobeData.h"
#include "tests/eightball/flow/EightBallMatch.h"

namespace billiards::flow_test {
namespace {

struct Connection : EightBallMatch {
    void CutAndComeBack() {
        UntilNextTurn([&] { wire.Cut(); });
    }
    // Frames go on running while the focus is gone, so the client's own timers see the absence
    // pass.
    void StayAway(double seconds) {
        world.SetFocus(false);
        RunSeconds(seconds);
        world.SetFocus(true);
    }
    /// Every reply to a login is replaced by this one.
    void RefuseLogins(const AuthenResDef& reply) {
        // Messages of other types become empty. The reply is captured by value because the wire
        // goes on using the function after this one has returned.
        wire.tamper = [reply](int type, Bytes& message) {
            message = type == FactoryMessage::AUTHEN_RES_MSG ? server::Compose(type, reply) : Bytes();
        };
    }
};

TEST_F(Connection, ACutGameComesBackWithItsBallsGroupsAndTurn) {
    StartAtOwnTurn();
    Pot(3);
    Pot(5);
    UntilNextTurn([&] {
        wire.Cut();
        AwaitText(Tips::networkUnstable);
        EXPECT_FALSE(IsShown("MainUI"));
    });
    KeepPicture("re-login");
    // The first connection and the one that replaced it.
    EXPECT_EQ(wire.connections, 2);
    ExpectTableAsRefereed();
    // The player's group is 1 to 7, less the 3 and the 5 potted before the cut.
    EXPECT_THAT(GlowingBalls(), ElementsAre(1, 2, 4, 6, 7));
    EXPECT_TRUE(Table().GetBallByID(3)->TargetBall()->IsActiveInHierarchy()) << "in the tray";
    EXPECT_FALSE(HasBallInHand() || ShowsText(Tips::loading));

    Pot(1);
    // Two pots before the cut and one after it: the count must outlive the new login.
    EXPECT_EQ(Game().m_iBallPotComboNum, 3);
    ExpectTableAsRefereed();
}

TEST_F(Connection, ABallInHandStaysWhereItWasPut) {
    StartGame(Breaker::Player);
    const Vector3 racked = PositionOf(5);
    DragCueBallTo({-0.8f, 0.3f});
    // The opponent hears of the placement through the server. A cut before that could lose it, and
    // the old position would rightly come back.
    Await("the placement", [&] { return opponent.received.Count(MatchMessage::kMoveWhiteBall) == 1; });
    CutAndComeBack();
    EXPECT_TRUE(LiesAt(kCueBallId, {-0.8f, 0.3f}, 0.005f));
    EXPECT_TRUE(LiesAt(5, {racked.x, racked.z}));
    EXPECT_TRUE(HasBallInHand());
}

TEST_F(Connection, APottedCueBallIsBackInHandAfterAReLogin) {
    StartGame(Breaker::Opponent);
    // Ball 0 is the cue ball, so this foul gives the player ball in hand.
    OpponentPlays({.firstHit = 1, .potted = {0}});
    CutAndComeBack();
    EXPECT_TRUE(HasBallInHand() && LiesAt(kCueBallId, kPoolTable.startSpot));
    Hit(1);
    OpponentPlays({.firstHit = 2, .potted = {0}});
    CutAndComeBack();
    EXPECT_TRUE(HasBallInHand() && Table().CueBall().IsOnTable());
    DragCueBallTo({0.1f, -0.3f});
    Await("the placement", [&] { return opponent.received.Count(MatchMessage::kMoveWhiteBall) == 1; });
    CutAndComeBack();
    EXPECT_TRUE(LiesAt(kCueBallId, {0.1f, -0.3f}, 0.005f));
    Pot(2);
    ExpectTableAsRefereed();
}

TEST_F(Connection, WhateverWasBeingShownWhenTheLineWentLeavesNothingBehind) {
    StartGame(Breaker::Opponent);
    // Each entry starts something that the client shows over several frames and returns while it
    // is still on show, so that the loss of focus falls in the middle of it.
    const std::function<void()> interrupted[] = {
        [&] {
            opponent.PlaceCueBall({-0.8f, 0.3f});
            AwaitShown("MoveHand");
        },
        [&] {
            opponent.Aim({0, 1});
            Await("the stick's turn", [] { return AimDirection().z > 0.3f; });
        },
        [&] {
            opponent.Aim({1, 0});
            opponent.RequestShot({0.5f, 90});
            AwaitShown("BallSide_Layer");
        },
    };
    for (int id = 1; const auto& begin : interrupted) {
        SCOPED_TRACE(id);
        begin();
        // Potting a ball of its own group keeps the opponent at the table for the next round. With
        // id 2, ball 2 is hit and potted and the cue ball ends at (-0.2, -0.2).
        const StagedShot shot{.firstHit = id, .potted = {id}, .moved = {{0, {-0.1f * id, -0.2f}}}};
        // Composed before the focus goes, from the table as the client still shows it, and sent
        // while the client is away.
        const Bytes report = opponent.ReportOf(shot, Table());
        UntilNextTurn([&] {
            world.SetFocus(false);
            opponent.RequestShot();
            opponent.Send(report);
            RunSeconds(1);
            world.SetFocus(true);
        });
        // Leaves time for a leftover animation to move a ball or show its layer again before the
        // checks.
        RunSeconds(1);
        ExpectTableAsRefereed();
        EXPECT_FALSE(IsShown("MoveHand") || IsShown("BallSide_Layer"));
        ++id;
    }
    // Nothing is potted this time, so the turn passes to the player.
    OpponentPlays({.firstHit = 4});
    EXPECT_TRUE(IsOwnTurn());
}

TEST_F(Connection, AnOwnShotThatNeverArrivedIsPlayedAgain) {
    StartAtOwnTurn();
    wire.FallSilent();
    const double begin = Clock::RealTime();
    UntilNextTurn([&] {
        PullAndRelease(1);
        AwaitText(Tips::networkUnstable);
        // Anything from 9 to 21 seconds passes.
        EXPECT_NEAR(Clock::RealTime() - begin, 15, 6) << "three probes have gone unanswered";
    });
    EXPECT_TRUE(IsOwnTurn());
    // Only the opponent's break has been counted. The shot played into the silence never reached
    // the referee, so the pot below makes it 2.
    EXPECT_EQ(Referee()["shots"], 1);
    ExpectTableAsRefereed();
    Pot(1);
    EXPECT_EQ(Referee()["shots"], 2);
}

TEST_F(Connection, ACutDuringTheStartAnimationHoldsNothingBack) {
    SeatPlayer();
    SeatOpponent();
    AwaitShown("vs");
    CutAndComeBack();
    RunSeconds(4);
    EXPECT_TRUE(IsOwnTurn());
    Shoot(1);
    ExpectTableAsRefereed();
}

TEST_F(Connection, AnOpponentWhoComesBackIsToldTheAim) {
    StartAtOwnTurn();
    RunSeconds(2);
    opponent.HangUp();
    RunSeconds(1);
    // Counted after the opponent has gone, so that only an aim sent after the return can raise it.
    // The player does not touch the stick in between.
    const int aims = opponent.received.Count(MatchMessage::kMoveStick);
    SeatOpponent();
    Await("the aim", [&] { return opponent.received.Count(MatchMessage::kMoveStick) > aims; });
    EXPECT_TRUE(IsOwnTurn());
}

TEST_F(Connection, AFailedRetryEndsTheGame) {
    StartAtOwnTurn();
    // Before the cut, so that the retry cannot slip in while the port still listens.
    wire.StopListening();
    wire.Cut();
    AwaitText(Tips::networkException);
    ConfirmDialog();
    EXPECT_EQ(RunUntilQuit(1).iBackEventType, AppBackCocosManager::ET_NOTHING);
}

TEST_F(Connection, AServerThatHangsUpOnEveryRetryEndsTheGame) {
    StartAtOwnTurn();
    wire.HangUpOnNewConnections();
    wire.Cut();
    AwaitText(Tips::networkException);
    EXPECT_EQ(wire.connections, 2) << "a single retry";
    ConfirmDialog();
    EXPECT_EQ(RunUntilQuit(1).iBackEventType, AppBackCocosManager::ET_NOTHING);
}

TEST_F(Connection, AServerThatNeverAnswersEndsTheGame) {
    const LoopbackPort closed(LoopbackPort::Mode::Refuses);
    KinetUserLoginDataDef login = PlayerLogin();
    // Both ports lead to the closed one, so that neither reaches the server.
    login.iServerPort = login.iServerPort2 = closed.Number();
    LaunchPlayer(login);
    AwaitText(Tips::networkException, 120);
    ConfirmDialog();
    EXPECT_EQ(RunUntilQuit(1).iBackScene, AppBackCocosManager::BS_STAY_CURRENT);
}

TEST_F(Connection, MinimisingDropsTheLineAndRestoringResumesTheGame) {
    StartAtOwnTurn();
    UntilNextTurn([&] {
        PullAndRelease(1);
        // The shot is refereed before the window is minimised, which is why the count below is 2:
        // the break and this shot.
        Await("the report", [&] { return opponent.received.Count(MatchMessage::kHitResult) == 1; });
        world.SetFocus(false);
        Await("the hang-up", [&] { return !wire.IsConnected(); });
        RunSeconds(2);
        // No new connection is tried until the focus is back.
        EXPECT_EQ(wire.connections, 1);
        world.SetFocus(true);
    });
    EXPECT_EQ(Referee()["shots"], 2);
    ExpectTableAsRefereed();
}

TEST_F(Connection, TheResultScreenKeepsItsLineThroughAShortAbsenceOnly) {
    WinAtOnce();
    StayAway(4);
    RunSeconds(1);
    EXPECT_TRUE(IsShown(kVictory));
    EXPECT_EQ(wire.connections, 1);

    // With the opponent gone, the new table that follows the longer absence has the player alone
    // at it.
    opponent.HangUp();
    StayAway(6);
    AwaitShown(kSearching);
    EXPECT_EQ(wire.connections, 2);
    EXPECT_EQ(Game().GetTablePlayerNum(), 1);
}

TEST_F(Connection, AGameThatEndedWhileThePlayerWasAwayLeadsToANewTable) {
    StartGame(Breaker::Opponent);
    OpponentPlays({.firstHit = 1, .potted = {1}});
    world.SetFocus(false);
    // The server must have taken the player for gone before the opponent goes on to end the game
    // by potting the 8 too early.
    Await("the hang-up", [&] { return opponent.received.Count(AG_FactoryMessage::GAME_LEVAVE_TABLE_MSG) == 1; });
    opponent.RequestShot();
    opponent.Report({.firstHit = 2, .potted = {8}}, Table());
    Await("the result", [&] { return opponent.received.Count(MatchMessage::kGameResult) == 1; });
    opponent.HangUp();
    RunSeconds(1);
    world.SetFocus(true);
    AwaitShown(kSearching);
    RunSeconds(1);
    EXPECT_EQ(Game().GetTablePlayerNum(), 1);
    UntilNextTurn([&] { SeatOpponent(); });
    EXPECT_TRUE(IsOwnTurn());
}

TEST_F(Connection, AWarningLeavesTheGameRunningAndASecondLoginEndsIt) {
    StartAtOwnTurn();
    wire.Forge(FactoryMessage::COMMON_KICKOUT_MSG,
               CommonClientResDef{.iResult = CommonClientResDef::kOnlyWarns, .strErrorMsg = "Closing at noon"});
    AwaitText("Closing at noon");
    ConfirmDialog();
    Pot(1);

    // The player's own account logs in a second time, which pushes the first client out.
    SeatOpponent("eight-ball-1");
    AwaitText("logged in elsewhere");
    // A short absence stands in for the confirmation: the client quits on the return without a tap
    // on the dialog.
    StayAway(1);
    EXPECT_EQ(RunUntilQuit(1).iBackScene, AppBackCocosManager::BS_QUIT_TO_LOGIN);
    EXPECT_EQ(wire.connections, 1);
}

TEST_F(Connection, ASecondLoginAfterAResultQuitsWithTheBalanceThatTheResultLeft) {
    LoseAtOnce();
    const std::int64_t money = Referee("result")["money"][State().MyServerTablePos];
    // If the result left the balance unchanged, the last check would pass even with the balance
    // from the login.
    ASSERT_NE(money, PlayerLogin().liMoney);
    SeatOpponent("eight-ball-1");
    AwaitText("logged in elsewhere");
    ConfirmDialog();
    const KinetBackCocosDataDef record = RunUntilQuit(1);
    EXPECT_EQ(record.iBackScene, AppBackCocosManager::BS_QUIT_TO_LOGIN);
    EXPECT_EQ(record.liMoney, money);
}

TEST_F(Connection, CancellingTheServersExitQuitsToo) {
    StartAtOwnTurn();
    wire.Forge(AG_FactoryMessage::GAME_LEVAVE_TABLE_MSG,
               PlayerLeaveTableNoticeDef{.iLeaveState = LeaveState::kExit, .iUserID = GDUtil::myPlay()->iUserID});
    AwaitText(Tips::connectFail);
    // The button is tapped only after the dialog has finished coming in.
    RunSeconds(kDialogEntranceSeconds);
    Tap("Msg/Root/BtnCancel");
    EXPECT_EQ(RunUntilQuit(1).iBackEventType, AppBackCocosManager::ET_NOTHING);
}

TEST_F(Connection, AnAccountHeldByAnotherGameQuitsWithItsName) {
    RefuseLogins({.ErrorCode = AuthenResDef::kInOtherGame, .GameID = 37, .ServerID = 5, .CenterServerID = 203});
    LaunchPlayer();
    AwaitText(Tips::accountInOtherGames, 120);
    const KinetBackCocosDataDef record = RunUntilQuit();
    EXPECT_EQ(record.iBackEventType, AppBackCocosManager::ET_BLOCK_GAME);
    EXPECT_EQ(std::tuple(record.iBlockGameID, record.iBlockServerID, record.iBlockCenterServerID),
              std::tuple(37, 5, 203));
}

// How long the player is away, and the event type then expected in the quit record. The name
// becomes part of the test's name.
struct Absence {
    const char* name;
    double seconds;
    int eventType;
};

struct AwayFromABlock : Connection, testing::WithParamInterface<Absence> {};

// The quit waits for the return; by then the other game may have let the account go.
TEST_P(AwayFromABlock, QuitsOnTheReturnAndNamesTheOtherGameOnlyIfItWasSoon) {
    RefuseLogins({.ErrorCode = AuthenResDef::kInOtherGame, .GameID = 37, .ServerID = 5, .CenterServerID = 203});
    LaunchPlayer();
    AwaitText(Tips::accountInOtherGames, 120);
    StayAway(GetParam().seconds);
    const KinetBackCocosDataDef record = RunUntilQuit(1);
    EXPECT_EQ(record.iBackEventType, GetParam().eventType);
    // When the other game is not named, its server stays 0 in the record as well.
    EXPECT_EQ(record.iBlockServerID, GetParam().eventType == AppBackCocosManager::ET_BLOCK_GAME ? 5 : 0);
}

// The two absences lie on either side of the limit: after 8 seconds the other game is still named,
// after 12 no longer.
INSTANTIATE_TEST_SUITE_P(Connection, AwayFromABlock,
                         testing::Values(Absence{"Briefly", 8, AppBackCocosManager::ET_BLOCK_GAME},
                                         Absence{"Long", 12, AppBackCocosManager::ET_NOTHING}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Connection, AnAccountHeldByAnotherRoomIsFollowedThere) {
    // The error code is the same as for another game; the game number makes the client move to a
    // room here instead of quitting.
    RefuseLogins({.ErrorCode = AuthenResDef::kInOtherGame, .GameID = 1009, .ServerID = 5, .CenterServerID = 102});
    LaunchPlayer();
    ASSERT_TRUE(RunUntilScene(SceneConstants::EightBallScene, 120));
    // As the lobby leaves them behind.
    const server::Room& room = Server().Settings().rooms.at(1);
    GlobeData::GetInstance().AddRoomTypeInfo({.iGameID = 1009, .iRoomID = room.id});
    GlobeData::GetInstance().AddServerInfo(
        {.iGameID = 1009, .iServerID = room.id, .iServerIP = server::kLoopbackOnTheWire, .iServerPort = room.port});
    AwaitShown(kSearching, 120);
    // The stake shows which room the client has ended up in.
    EXPECT_EQ(Game().BasePoint, room.basePoint);
}

} // namespace
} // namespace billiards::flow_test
