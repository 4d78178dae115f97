/*
 * Lets the shot planner play whole games against itself and counts what happens. PlayGames runs
 * one game after another; within a game each turn is built from the rules' state, TakeTurn plans
 * and plays it on the physics table, and the server rules judge the balls hit and potted. The
 * verdict's next state then starts the following turn, while a Tally gathers the figures. One
 * seeded random source runs through all the games of a call, so each game depends on those before
 * it. Two tests hold a few games to limits, and SelfPlay prints the figures of as many as asked
 * for.
 */
#include "standins/player/ShotPlanner.h"

#include "standins/player/PotLines.h"
#include "standins/server/eightball/EightBallRules.h"
#include "standins/server/snooker/SnookerRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>

namespace billiards::player {
namespace {

// The loops count from 1 and stop below this number, so a game is given up as unfinished after 299
// shots.
constexpr int kEndless = 300;

/// What the planner did over some games against itself.
struct Tally {
    int games = 0;
    int unfinished = 0;
    int shots = 0;
    /// Shots that were meant to pot a ball that is on, and those of them that potted one.
    int potsMeant = 0;
    int potsDropped = 0;
    /// Eight-ball: games won in one visit that began with the whole of the winner's group on the table.
    std::optional<int> runOuts;
    int breakerWins = 0;
    /// Games that the shooter lost by a foul on the last ball: the 8 early or with a foul, or a foul on the last black.
    int lostOnTheLastBall = 0;

    // A tally without games or attempts gives 0 instead of a division by zero. The cast keeps the
    // fraction: 1 of 2 is 0.5, where whole numbers would give 0.
    static double Share(int part, int whole) { return whole == 0 ? 0 : static_cast<double>(part) / whole; }
    double PotShare() const { return Share(potsDropped, potsMeant); }
    double RunOutShare() const { return Share(runOuts.value_or(0), games); }
    // Only finished games have a winner, so the unfinished ones leave the divisor here; the
    // run-out share still divides by all games.
    double BreakerShare() const { return Share(breakerWins, games - unfinished); }
    double ShotsPerGame() const { return Share(shots, games); }
};

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
    out << tally.games << " games, " << tally.unfinished << " unfinished, " << tally.ShotsPerGame()
        << " shots a game; pots that drop " << tally.potsDropped << "/" << tally.potsMeant << " = " << tally.PotShare();
    // Snooker leaves this unset, so its line has no run-out figure, whereas an eight-ball tally
    // without run-outs still prints 0.
    if (tally.runOuts)
        out << "; one-visit run-outs " << *tally.runOuts << " = " << tally.RunOutShare();
    return out << "; won by the breaker " << tally.breakerWins << " = " << tally.BreakerShare()
               << "; lost by a foul on the last ball " << tally.lostOnTheLastBall;
}

// Plays one turn and reports it in the form the rules judge. The order matters: PrepareTurn brings
// back a potted cue ball, ball in hand then moves it, and only then does the planner look at the
// table. On a break the cue ball stays where PrepareTurn put it.
server::Shot TakeTurn(PhysicsTable& table, const Turn& turn, bool inHand, const Arm& arm, Random& random,
                      Tally& tally) {
    table.Placement().PrepareTurn(turn.restricted, false);
    if (inHand && !turn.isBreak)
        table.Placement().ForceMoveWhiteBall(ChooseBallInHand(table, turn), true);
    ShotPlanner planner(table, turn, arm, random);
    // Think works in steps and returns false when it is done, so the choice is read only after the
    // loop.
    while (planner.Think()) {
    }
    PlayStroke(table, planner.Choice());
    ++tally.shots;
    if (planner.MeansToPot()) {
        ++tally.potsMeant;
        // Adds 0 or 1, however many balls drop. Any ball that was on counts, even if it is not the
        // one aimed at.
        tally.potsDropped += (Balls(table.Shot().IntoPocketMask()) & turn.on).any();
    }
    return {table.Shot().FirstHitIndex(), table.Shot().IntoPocketMask(), table.Shot().HitBoardMask()};
}

void PlayEightBall(const Arm& arm, int breaker, Random& random, Tally& tally) {
    using namespace server::eightball;
    PhysicsTable table(TableKind::Pool);
    State state{.shooter = breaker};
    server::BallSet atVisitStart = state.onTable;
    ++tally.games;
    for (int shots = 1; shots < kEndless; ++shots) {
        // While no one owns the small balls this comes out as Big, which means nothing yet; the
        // next line passes None in that case.
        const Group group = state.smallOwner == state.shooter ? Group::Small : Group::Big;
        Turn turn = EightBallTurn(ObjectBallsOn(table), state.smallOwner == server::kNobody ? Group::None : group);
        turn.isBreak = turn.restricted = state.cueBall == CueBall::Break;
        const server::Shot shot = TakeTurn(table, turn, state.cueBall != CueBall::AsItLies, arm, random, tally);
        const Verdict verdict = Judge(state, shot);
        if (verdict.winner != server::kNobody) {
            // The group is read from the state after the shot, so an owner settled by this very
            // shot counts too. It is the shooter's group, which is enough because a run-out needs
            // the shooter to win.
            const server::BallSet own = verdict.next.smallOwner == state.shooter ? kSmallBalls : kBigBalls;
            // A ball of the group that was already gone when the visit began leaves a bit in own &
            // ~atVisitStart, and the game is no run-out. Adding false still sets the optional, so
            // a finished game without one is counted as 0.
            tally.runOuts = tally.runOuts.value_or(0) + (verdict.winner == state.shooter && (own & ~atVisitStart) == 0);
            tally.breakerWins += verdict.winner == breaker;
            tally.lostOnTheLastBall += verdict.winner != state.shooter;
            return;
        }
        if (verdict.rackAgain)
            table.Placement().Rack();
        // Must run before state is overwritten below, because it compares the old shooter with the
        // next. A new rack starts the count afresh even when the same player stays at the table.
        if (verdict.rackAgain || verdict.next.shooter != state.shooter)
            atVisitStart = verdict.next.onTable;
        state = verdict.next;
    }
    ++tally.unfinished;
}

void PlaySnooker(const Arm& arm, int breaker, Random& random, Tally& tally) {
    using namespace server::snooker;
    PhysicsTable table(TableKind::Snooker);
    State state{.shooter = breaker};
    ++tally.games;
    for (int shots = 1; shots < kEndless; ++shots) {
        Turn turn = SnookerTurn(ObjectBallsOn(table), static_cast<int>(state.target));
        turn.isBreak = state.cueBall == CueBall::BreakOff;
        // Every cue ball in hand is confined here, so the same flag also tells TakeTurn that it is
        // in hand. In eight-ball only the break is confined.
        turn.restricted = state.cueBall != CueBall::AsItLies;
        const Verdict verdict = Judge(state, TakeTurn(table, turn, turn.restricted, arm, random, tally));
        if (verdict.winner != server::kNobody) {
            tally.breakerWins += verdict.winner == breaker;
            tally.lostOnTheLastBall += verdict.foul != Foul::None;
            return;
        }
        for (int id = kFirstColourId; id <= kLastColourId; ++id) {
            if (verdict.respotted & server::Ball(id)) {
                // The centre of the table is only a stopover that puts the ball back in play; the
                // next call gives it its place. Colours return in rising id, so one already placed
                // can stand in the way of a later one.
                table.GetBallByID(id)->ResetColorBall({0, table.Measures().BallHeight(), 0}, false);
                table.Placement().SetBallPosition_OnMidLine(id);
            }
        }
        state = verdict.next;
    }
    ++tally.unfinished;
}

/// The break passes from one seat to the other from game to game.
Tally PlayGames(TableKind kind, Skill skill, int games, std::uint64_t seed) {
    Random random(seed);
    Tally tally;
    const Arm arm = ArmOf(skill, kind);
    for (int game = 0; game < games; ++game)
        (kind == TableKind::Pool ? PlayEightBall : PlaySnooker)(arm, game % 2, random, tally);
    return tally;
}

TEST(ShotPlanner, EitherSkillEndsAGameInAReasonableNumberOfShots) {
    constexpr int kGames = 3;
    for (const TableKind kind : {TableKind::Pool, TableKind::Snooker}) {
        for (const Skill skill : {Skill::Casual, Skill::Strong}) {
            const Tally tally = PlayGames(kind, skill, kGames, 1);
            SCOPED_TRACE(testing::Message() << tally);
            EXPECT_EQ(tally.unfinished, 0);
            EXPECT_LE(tally.ShotsPerGame(), kind == TableKind::Pool ? 80 : 150);
            // The lower limit catches games that end after a handful of shots, which the upper
            // limit would let through.
            EXPECT_GE(tally.ShotsPerGame(), 10);
        }
    }
}

TEST(ShotPlanner, TheStrongPlayerPotsMoreOfWhatItTries) {
    const Tally casual = PlayGames(TableKind::Pool, Skill::Casual, 2, 7);
    const Tally strong = PlayGames(TableKind::Pool, Skill::Strong, 2, 7);
    EXPECT_LT(casual.PotShare(), strong.PotShare()) << casual << "\n" << strong;
}

/// The figures of many games: BILLIARDS_SELF_PLAY_GAMES=200 build/bin/player_tests --gtest_filter='SelfPlay.*'
class SelfPlay : public testing::TestWithParam<std::tuple<TableKind, Skill>> {};

TEST_P(SelfPlay, Figures) {
    const char* games = std::getenv("BILLIARDS_SELF_PLAY_GAMES");
    // The skip returns from the test, so atoi below does not see a null pointer.
    if (!games)
        GTEST_SKIP() << "set BILLIARDS_SELF_PLAY_GAMES to the number of games";
    const auto [kind, skill] = GetParam();
    const Tally tally = PlayGames(kind, skill, std::atoi(games), 1);
    std::cout << "[ figures  ] " << (kind == TableKind::Pool ? "eight-ball" : "snooker") << ", "
              << (skill == Skill::Strong ? "strong" : "casual") << ": " << tally << "\n";
    EXPECT_EQ(tally.unfinished, 0);
}

// With an empty prefix the names read SelfPlay.Figures/EightBallStrong, which the filter
// SelfPlay.* matches. The two flags give each of the four pairs its own name, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(, SelfPlay,
                         testing::Combine(testing::Values(TableKind::Pool, TableKind::Snooker),
                                          testing::Values(Skill::Casual, Skill::Strong)),
                         [](const auto& test) {
                             const bool isPool = std::get<0>(test.param) == TableKind::Pool;
                             const bool isStrong = std::get<1>(test.param) == Skill::Strong;
                             return std::string(isPool ? "EightBall" : "Snooker") + (isStrong ? "Strong" : "Casual");
                         });

} // namespace
} // namespace billiards::player
