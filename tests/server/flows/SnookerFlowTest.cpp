/*
 * Plays snooker over two scripted connections and checks what the server sends and prints. The
 * helpers read messages in the order they arrive, through BothGet, which also demands identical
 * bytes for both players. An unread message is met by the next read, so a test has to follow the
 * exact sequence: a shot, one score record per seat, then a turn, a result or the notice of a tie.
 * The scores and break kept here are those of the last records read.
 */
#include "snooker/protocol/wire/SNK_Messages.h"
#include "tests/server/flows/ServerFixture.h"

namespace billiards::server {
namespace {

class SnookerFlow : public ServerFixture {
protected:
    using Pair = std::array<int, kSeatCount>;
    static constexpr int kBlack = 16;

    SNK_GameStartServerDef ReadStart() {
        const auto start = BothGet<SNK_GameStartServerDef>(0xA010);
        ReadScores();
        EXPECT_EQ(Turn().cWhiteBallState, 1);
        return start;
    }

    void StartFrame() {
        SeatAndReady("snooker");
        ReadStart();
    }

    /// Keeps them as a client does.
    void ReadScores() {
        // Each record names its own seat, so the totals land correctly in either order, while
        // currentBreak keeps the value of the last record.
        for (int i = 0; i < kSeatCount; ++i) {
            const auto score = BothGet<SNK_ScoreInfoDef>(0xA017);
            scores.at(score.cTableNumExtra) = score.cPlayerScore;
            currentBreak = score.iTurnScore;
        }
    }

    SNK_HitServerDef Turn() { return BothGet<SNK_HitServerDef>(0xA011); }

    // Stops before the message after the scores, because that is a turn only while the frame goes
    // on; Pot is for shots that a turn follows.
    void Score(int seat, const Shot& shot) {
        Play(seat, shot);
        ReadScores();
    }

    SNK_HitServerDef Pot(int seat, int id) {
        Score(seat, {id, Ball(id)});
        return Turn();
    }

    Pair scores{};
    int currentBreak = 0;
};

TEST_F(SnookerFlow, AMaximumBreakThenARematchFromZero) {
    StartFrame();
    for (int red = 1; red <= 10; ++red) {
        EXPECT_EQ(Pot(0, red).cPlayerNextBallIndex, 1);
        // Index 0 asks for a red, 1 for any colour and 2 to 7 for yellow to black, so the black
        // after the tenth red leads to 2.
        EXPECT_EQ(Pot(0, kBlack).cPlayerNextBallIndex, red < 10 ? 0 : 2);
        EXPECT_EQ(currentBreak, 8 * red);
    }
    for (int colour = 11; colour < kBlack; ++colour)
        EXPECT_EQ(Pot(0, colour).cPlayerNextBallIndex, colour - 8);
    Score(0, {kBlack, Ball(kBlack)});
    const auto result = BothGet<SNK_GameResultServerDef>(0xA020);
    // Ten reds with ten blacks make 10 * 8 = 80 and the six colours 27, so 107 points from 20 + 6
    // = 26 balls.
    EXPECT_EQ(std::tuple(+result.cWinPos, result.iGameScore, result.cHighestComboScore, +result.cMaxBallPotComboNum[0]),
              std::tuple(0, Pair{107, 0}, Pair{107, 0}, 26));
    EXPECT_EQ(LastLine("result")["scores"], nlohmann::json({107, 0}));

    BothReady();
    EXPECT_EQ(ReadStart().cPlayerHighestScore[0], 107);
    EXPECT_EQ(scores, (Pair{0, 0}));
}

TEST_F(SnookerFlow, ReEntryCarriesTheScoresAndTheColourToRespot) {
    StartFrame();
    Pot(0, 1);
    Score(0, {14, Ball(14) | kCueBall});
    const auto turn = Turn();
    // The blue going down with the cue ball gives seat 1 5 points and ends the break. The time-out
    // below adds 4 to seat 0's single red, hence 5 to 5.
    EXPECT_EQ(std::tuple(+turn.cTableNumExtra, +turn.cWhiteBallState, +turn.cHitState, currentBreak),
              std::tuple(1, 2, 1, 0));
    // The colour stays flagged until a report shows where it went.
    TimeOut(1);
    ReadScores();
    Turn();
    EXPECT_EQ(LastLine("turn")["balls"][14], "spot");

    Reconnect(0);
    const auto [extra, poses] = SNK_AgainLogin::Read(players[0].Expect(0xA007));
    EXPECT_EQ(extra.cPlayerScore, (std::array<std::uint8_t, 2>{5, 5}));
    // Entries count from the yellow, ball 11, so ball 14 is entry 3.
    EXPECT_EQ(extra.cColorBallResetState, (std::array<std::int8_t, 6>{0, 0, 0, 1, 0, 0}));
    EXPECT_TRUE(poses[1].IsOffTable());
    EXPECT_EQ(players[0].Expect<SNK_HitServerDef>(0xA011).cWhiteBallState, 2);
}

TEST_F(SnookerFlow, AScorePast127TravelsWhole) {
    StartFrame();
    for (int foul = 0; foul < 20; ++foul) {
        // Seat 0 plays safe off a red, then seat 1 hits the black first and gives away 7; 20 * 7 =
        // 140 does not fit a signed byte.
        Score(0, {1});
        Turn();
        Score(1, {kBlack});
        Turn();
    }
    EXPECT_EQ(scores, (Pair{140, 0}));
    Reconnect(0);
    EXPECT_EQ(SNK_AgainLogin::Read(players[0].Expect(0xA007)).extra.cPlayerScore[0], 140);
}

TEST_F(SnookerFlow, ATieRespotsTheBlackAndAFoulOnItLoses) {
    StartFrame();
    // Seat 0 makes 10 of the reds and 27 of the colours, and gives as much away in fouls.
    Score(0, {1, BallRange(1, 10)});
    Turn();
    // Four misses at 4 and three blacks hit first at 7 give seat 1 37 points. Its touch of the
    // yellow is legal, as no red is left, and returns the table without scoring.
    for (const int foulBall : {0, 0, 0, 0, kBlack, kBlack, kBlack}) {
        Score(0, {foulBall});
        Turn();
        Score(1, {11});
        Turn();
    }
    for (int colour = 11; colour < kBlack; ++colour)
        Pot(0, colour);
    Score(0, {kBlack, Ball(kBlack)});
    EXPECT_EQ(scores, (Pair{37, 37}));
    BothGet<MsgHeadDef>(0xA021);
    const auto turn = Turn();
    EXPECT_EQ(std::tuple(+turn.cTableNumExtra, +turn.cWhiteBallState, +turn.cPlayerNextBallIndex), std::tuple(1, 4, 7));

    Score(1, {0});
    const auto result = BothGet<SNK_GameResultServerDef>(0xA020);
    EXPECT_EQ(std::tuple(+result.cWinPos, +result.cEndWithFoul, +result.cLossType), std::tuple(0, 1, 1));
}

TEST_F(SnookerFlow, ConcedingLosesWhateverSeatTheRecordNames) {
    StartFrame();
    // The record names seat 0, yet seat 0 must win: the sending connection decides who concedes.
    players[1].Send(0xA018, SNK_PlayerSurrenderDef{.cTableNumExtra = 0});
    const auto result = BothGet<SNK_GameResultServerDef>(0xA020);
    EXPECT_EQ(std::tuple(+result.cWinPos, +result.cEndWithFoul, +result.cLossType), std::tuple(0, 1, 3));
}

TEST_F(SnookerFlow, AReportThatPotsABallItLeavesOnTheTableIsNotRelayed) {
    StartFrame();
    RequestShot(0);
    ShotReport forged = ShotReport::Read(Report(0, {1, Ball(1)}), kSnookerTable);
    // The report still lists ball 1 as potted, so the new resting place contradicts it.
    forged.payload.balls[1].finalPose.position.y = 500;
    players[0].SendMessage(0xA015, ShotReport::Write(forged.head, forged.payload));
    players[0].ExpectClosed();
    EXPECT_EQ(players[1].Expect<PlayerLeaveTableNoticeDef>(0xA004).iLeaveState, 1);
}

} // namespace
} // namespace billiards::server
