#include "standins/player/ShotPlanner.h"

#include "standins/player/PotLines.h"
#include "standins/server/eightball/EightBallRules.h"
#include "standins/server/snooker/SnookerRules.h"

#include <gtest/gtest.h>

namespace billiards::player {
namespace {

constexpr int kGames = 3;
constexpr int kEndless = 150;

server::Shot TakeTurn(PhysicsTable& table, const Turn& turn, bool inHand, Random& random) {
    table.Placement().PrepareTurn(turn.restricted, false);
    if (inHand && !turn.isBreak)
        table.Placement().ForceMoveWhiteBall(ChooseBallInHand(table, turn), true);
    ShotPlanner planner(table, turn, random);
    while (planner.Think()) {
    }
    PlayStroke(table, planner.Choice());
    return {table.Shot().FirstHitIndex(), table.Shot().IntoPocketMask(), table.Shot().HitBoardMask()};
}

int ShotsOfAnEightBallGame(Random& random) {
    using namespace server::eightball;
    PhysicsTable table(TableKind::Pool);
    State state;
    for (int shots = 1; shots < kEndless; ++shots) {
        const Group group = state.smallOwner == state.shooter ? Group::Small : Group::Big;
        Turn turn = EightBallTurn(ObjectBallsOn(table), state.smallOwner == server::kNobody ? Group::None : group);
        turn.isBreak = state.cueBall == CueBall::Break;
        turn.restricted = turn.isBreak;
        const Verdict verdict = Judge(state, TakeTurn(table, turn, state.cueBall != CueBall::AsItLies, random));
        if (verdict.winner != server::kNobody)
            return shots;
        if (verdict.rackAgain)
            table.Placement().Rack();
        state = verdict.next;
    }
    return kEndless;
}

int ShotsOfASnookerFrame(Random& random) {
    using namespace server::snooker;
    PhysicsTable table(TableKind::Snooker);
    State state;
    for (int shots = 1; shots < kEndless; ++shots) {
        Turn turn = SnookerTurn(ObjectBallsOn(table), static_cast<int>(state.target));
        turn.isBreak = state.cueBall == CueBall::BreakOff;
        turn.restricted = state.cueBall != CueBall::AsItLies;
        const Verdict verdict = Judge(state, TakeTurn(table, turn, turn.restricted, random));
        if (verdict.winner != server::kNobody || verdict.tie)
            return shots;
        for (int id = kFirstColourId; id <= kLastColourId; ++id) {
            if (verdict.respotted & server::Ball(id)) {
                table.GetBallByID(id)->ResetColorBall({0, table.Measures().BallHeight(), 0}, false);
                table.Placement().SetBallPosition_OnMidLine(id);
            }
        }
        state = verdict.next;
    }
    return kEndless;
}

TEST(ShotPlanner, EndsAGameInAboutSixtyShotsOrFewer) {
    for (const auto play : {ShotsOfAnEightBallGame, ShotsOfASnookerFrame}) {
        Random random(1);
        int shots = 0;
        for (int game = 0; game < kGames; ++game)
            shots += play(random);
        EXPECT_LE(shots / kGames, 60);
        EXPECT_GE(shots / kGames, 10);
    }
}

} // namespace
} // namespace billiards::player
