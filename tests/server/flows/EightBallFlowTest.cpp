/*
 * Plays eight-ball on the server with two scripted clients and checks the messages each receives.
 * A game starts with 0xA010 and a turn with 0xA011; a shot leads to another turn or to the result,
 * 0xA020. StartGame and PlayTurn take these messages from both clients, so that later expectations
 * meet the next ones. Tests count seats from 0, while the seat fields in messages count from 1,
 * with 0 for nobody.
 */
#include "eightball/protocol/wire/EB_Messages.h"
#include "tests/server/flows/ServerFixture.h"

#include <gmock/gmock.h>

namespace billiards::server {
namespace {

class EightBallFlow : public ServerFixture {
protected:
    void StartGame() {
        SeatAndReady("eight-ball");
        BothGet<EB_GameStartServerDef>(0xA010);
        // The break's own turn carries state 1 for the cue ball; after a foul the tests expect 3.
        EXPECT_EQ(Turn().cWhiteBallState, 1);
    }

    EB_HitServerDef Turn() { return BothGet<EB_HitServerDef>(0xA011); }

    // Fits a shot that leaves the game running. One that ends it brings a result in place of a
    // turn, so those tests call Play and wait for 0xA020 themselves.
    EB_HitServerDef PlayTurn(int seat, const Shot& shot) {
        Play(seat, shot);
        return Turn();
    }
};

TEST_F(EightBallFlow, AClearanceFromTheBreakWinsTheStakeAndTheOtherBreaksNext) {
    StartGame();
    // Balls of both groups fall on the break. The shooter stays on, but the small balls belong to
    // nobody yet, hence the 0.
    const auto afterBreak = PlayTurn(0, {1, Ball(1) | Ball(2) | Ball(9)});
    EXPECT_EQ(std::tuple(+afterBreak.cTableNumExtra, +afterBreak.cPlayerOfSmallNumBall, +afterBreak.cComboNum,
                         +afterBreak.cLastShootBreakInfo),
              std::tuple(1, 0, 2, 0x4A));
    // Clearing 3 to 7 gives seat 0 the small balls. The count of 7 is balls 1 to 7; the 9 from the
    // break is not in it, and the eight makes it 8 in the result.
    const auto grouped = PlayTurn(0, {3, BallRange(3, 7)});
    EXPECT_EQ(std::tuple(+grouped.cPlayerOfSmallNumBall, +grouped.cBallPotComboCount, +grouped.cLastShootBreakInfo),
              std::tuple(1, 7, 0));
    const nlohmann::json line = LastLine("turn");
    // The log line lists balls by number: a potted one is null, one on the table has its position.
    EXPECT_EQ(line["balls"][7], nullptr);
    EXPECT_EQ(line["balls"][8], nlohmann::json({RestingPose(8).position.x, 7}));

    Play(0, {8, Ball(8)});
    const auto result = BothGet<EB_GameResultServerDef>(0xA020);
    EXPECT_EQ(std::tuple(+result.cWinPos, +result.cEndWithFoul, +result.cIfLeaveTable, +result.cMaxBallPotComboNum[0]),
              std::tuple(1, 0, 0, 8));
    EXPECT_EQ(result.liShowMoneyResult, (std::array<std::int64_t, 2>{10'000, -10'000}));
    EXPECT_EQ(LastLine("result")["winner"], 0);

    BothReady();
    // The stake of 10,000 has left the loser's money by the next start, which shows 90,000.
    EXPECT_EQ(BothGet<EB_GameStartServerDef>(0xA010).liPlayerMoney[1], 90'000);
    EXPECT_EQ(Turn().cTableNumExtra, 2);
}

TEST_F(EightBallFlow, TheEightRacksAgainOnTheBreakAndLosesWhenEarly) {
    StartGame();
    EXPECT_EQ(PlayTurn(0, {1, Ball(8)}).cResetBalls, 1);
    // The balls stand in a fresh rack, so the player who returns is sent no positions.
    Reconnect(1);
    EXPECT_TRUE(EB_AgainLogin::Read(players[1].Expect(0xA007)).poses.empty());
    // The returning player is sent the current turn again. It is taken here, or the next turn read
    // from this client would be the old one.
    players[1].Expect(0xA011);

    EXPECT_EQ(PlayTurn(0, {1, kCueBall}).cWhiteBallState, 3) << "a foul on the break gives the ball in hand anywhere";
    // Seat 1 pots the eight while its own balls are still on the table, which loses at once: the
    // winner is seat 0, by a foul.
    Play(1, {1, Ball(8)});
    const auto result = BothGet<EB_GameResultServerDef>(0xA020);
    EXPECT_EQ(std::tuple(+result.cWinPos, +result.cEndWithFoul, +result.cLossType), std::tuple(1, 1, 2));
}

TEST_F(EightBallFlow, WhoBrokeLastDoesNotBreakAtTheNextTableEither) {
    StartGame();
    // Something is potted on the break so that seat 0 stays on. The eight on its next shot then
    // loses; on the break it would just be racked again.
    PlayTurn(0, {1, Ball(1)});
    Play(0, {2, Ball(8)});
    EXPECT_EQ(BothGet<EB_GameResultServerDef>(0xA020).cWinPos, 2);
    // Both leave, and come back in the same order: the first seated would break again.
    for (ScriptedClient& player : players)
        player.HangUp();
    players.clear();
    SeatAndReady("eight-ball");
    BothGet<EB_GameStartServerDef>(0xA010);
    EXPECT_EQ(Turn().cTableNumExtra, 2);
}

TEST_F(EightBallFlow, OnlyTheShootersSoundMessagesAreRelayed) {
    StartGame();
    PlayTurn(0, {1, Ball(1)});
    // The watcher fails both ways, by naming the shooter's seat and by naming its own. Who sends
    // counts, not only what the message says.
    players[1].Send(0xA012, MoveStickInfoDef{.cTableNumExtra = 1, .f2StickDir = {1, 0}});
    players[1].Send(0xA016, HitTimeDef{.cTableNumExtra = 2, .cNowPlayerTableNumExtra = 1});
    players[1].SendMessage(0xA015, Report(0, {2, Ball(2)}));
    players[1].ExpectNothing();

    players[0].Send(0xA012, MoveStickInfoDef{.cTableNumExtra = 2, .f2StickDir = {1, 0}});
    players[0].Send(0xA012, MoveStickInfoDef{.cTableNumExtra = 1, .f2StickDir = {NAN, 0}});
    players[0].Send(0xA013, MoveWhiteBallInfoDef{.cTableNumExtra = 1, .cMoveState = 2}); // not in hand
    // The seat is not filled in, so this is dropped for naming the wrong one.
    players[0].Send(0xA014, HitReqDef{});
    players[0].Send(0xA016, HitTimeDef{.cTableNumExtra = 1, .cNowPlayerTableNumExtra = 2}); // from an earlier turn
    // The one sound message is sent last. It is the first to reach the other player, so none
    // before it was passed on, and all before it have been handled when the reasons are read.
    players[0].Send(0xA012, MoveStickInfoDef{.cTableNumExtra = 1, .f2StickDir = {0, -1}});
    EXPECT_EQ(players[1].Expect<MoveStickInfoDef>(0xA012).f2StickDir, (FloatPair{0, -1}));
    players[0].ExpectNothing();
    EXPECT_THAT(IgnoredReasons(), testing::ElementsAre("it comes from the watcher", "it comes from the watcher",
                                                       "it names the wrong seat", "it holds an impossible number",
                                                       "the cue ball is not in hand", "it names the wrong seat",
                                                       "it names another turn's shooter"));

    // The shot itself is proper, but its report pots a ball that is already gone. Such a report is
    // not just ignored: the shooter's connection is closed and the other player is told.
    RequestShot(0);
    players[0].SendMessage(0xA015, Report(0, {2, Ball(1)})); // potted before
    players[0].ExpectClosed();
    EXPECT_EQ(players[1].Expect<PlayerLeaveTableNoticeDef>(0xA004).iLeaveState, 1);
}

TEST_F(EightBallFlow, AShooterWhoDropsInMidShotFindsTheTableAndPlaysAgain) {
    StartGame();
    PlayTurn(0, {1, Ball(1)});
    EXPECT_EQ(PlayTurn(0, {2, Ball(2) | kCueBall}).cWhiteBallState, 3);
    players[1].Send(0xA013,
                    MoveWhiteBallInfoDef{.cTableNumExtra = 2, .cMoveState = 2, .f2WhiteBallPos = {0.5f, 0.25f}});
    // Taking the relayed move makes sure the server has placed the cue ball before the shot is
    // asked for.
    players[0].Expect(0xA013);
    // The shot is begun and never reported, which leaves it open when the connection drops.
    RequestShot(1);

    Reconnect(1);
    const auto [extra, poses] = EB_AgainLogin::Read(players[1].Expect(0xA007));
    // The open shot leaves no trace: seat 1 is still to shoot, may still move the cue ball, and
    // two shots are counted, both by seat 0.
    EXPECT_EQ(std::tuple(+extra.cNowShootPlayer, +extra.cPlayerOfSmallNumBall, +extra.cIfWhiteBallFreeMove,
                         +extra.cIfFristRealShoot, extra.iTotalShootCount),
              std::tuple(2, 1, 1, 1, 2));
    EXPECT_EQ(extra.f2WhiteBallPos, (FloatPair{0.5f, 0.25f}));
    // Balls 1 and 2 stay potted, even though the 2 fell together with the cue ball.
    EXPECT_TRUE(poses[1].IsOffTable() && poses[2].IsOffTable() && poses[3] == RestingPose(3));
    const auto turn = players[1].Expect<EB_HitServerDef>(0xA011);
    EXPECT_EQ(std::pair(+turn.cIfAfterAgainLogin, +turn.cWhiteBallState), std::pair(1, 3));
    // Seat 0 has the small balls, so potting the 9 keeps seat 1 at the table.
    EXPECT_EQ(PlayTurn(1, {9, Ball(9)}).cTableNumExtra, 2);
}

TEST_F(EightBallFlow, TheThirdTimeOutLoses) {
    StartGame();
    // Each seat runs out of time twice, and the turn passes to the other each time. Counts are
    // kept for each player, so the fifth time-out in all is the third of seat 0 and ends the game.
    for (const int seat : {0, 1, 0, 1}) {
        TimeOut(seat);
        const auto turn = Turn();
        EXPECT_EQ(std::pair(turn.cTableNumExtra, +turn.cHitState), std::pair(SeatField(Opponent(seat)), 1));
    }
    TimeOut(0);
    const auto result = BothGet<EB_GameResultServerDef>(0xA020);
    EXPECT_EQ(std::tuple(+result.cWinPos, +result.cEndWithFoul, +result.cLossType), std::tuple(2, 1, 4));
}

TEST_F(EightBallFlow, AShotThatIsNeverReportedTimesOutAndDropsTheShooter) {
    // Two seconds and no grace let the open shot run out soon. It has to be set before the game
    // starts its first turn.
    settings.turn = {.seconds = 2, .grace = {}};
    StartGame();
    players[0].Send(0xA017, HitTimeDef{.cTableNumExtra = 1, .cNowPlayerTableNumExtra = 1});
    RequestShot(0);
    // Read from seat 1 alone, as the server closes the connection of seat 0.
    EXPECT_EQ(players[1].Expect<EB_HitServerDef>(0xA011).cTableNumExtra, 2);
    players[0].ExpectClosed();
}

TEST_F(EightBallFlow, AnAbsentPlayerIsTimedOutAndLosesTheSeat) {
    settings.turn.speed = 1000;
    // A single time-out is made enough to lose, so the first turn of the absent player decides the
    // game.
    settings.turn.timeOutsToLose = 1;
    StartGame();
    players[0].HangUp();
    players[1].Expect(0xA004);
    EXPECT_EQ(players[1].Expect<EB_GameResultServerDef>(0xA020).cWinPos, 2);
    // The second notice of this kind: the first told that the connection was gone, this one, with
    // state 0, that the seat is given up.
    EXPECT_EQ(players[1].Expect<PlayerLeaveTableNoticeDef>(0xA004).iLeaveState, 0);
    // The account is seated anew with 0xA002 and is not sent 0xA007, the message for a return to a
    // running game.
    Sit("eight-ball-1").Expect(0xA002);
}

} // namespace
} // namespace billiards::server
