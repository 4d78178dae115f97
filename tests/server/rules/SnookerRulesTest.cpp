/*
 * Checks the snooker referee as a pure function: a state and a shot go into Judge, and the verdict
 * holds the next state, the balls to respot and the winner or tie. The first two tests run tables
 * of cases through it, each judged from a fresh state, so the order of rows does not matter.
 * Points for a foul go to seat 1, since seat 0 shoots throughout.
 */
#include "standins/server/snooker/SnookerRules.h"

#include <gtest/gtest.h>

namespace billiards::server::snooker {
namespace {

using enum Target;
using Scores = std::array<int, kSeatCount>;

// The colours run on from 11, so the black is 16 and a colour's points are its id less 9: the
// yellow gives 2, the black 7. Reds are 1 to 10, and kRed stands for whichever red is hit first.
enum BallId { kRed = 1, kYellow = 11, kGreen, kBrown, kBlue, kPink, kBlack };

/// Seat 0 is to shoot.
constexpr State On(Target target, BallSet onTable = kReds | kColours, Scores scores = {}) {
    return {.onTable = onTable, .target = target, .cueBall = CueBall::AsItLies, .scores = scores};
}

// The yellow and the green are already down, so the colours are being cleared in order and a legal
// pot is not respotted.
constexpr State kOnBrown = On(Brown, BallRange(kBrown, kBlack));

TEST(SnookerRules, ScoresTargetsAndRespots) {
    // A foul costs at least 4, or more if a dearer ball is on or involved: missing the pink costs
    // 6, hitting the blue first 5. After a foul the target is a red while one is left, otherwise
    // the yellow or the colour that was already on.
    const struct {
        const char* name;
        State state;
        Shot shot;
        Scores scores;
        int shooter;
        Target target;
        // Rows that leave this out expect no ball to come back.
        BallSet respotted = 0;
    } cases[] = {
        {"safety, no cushion needed", On(Red), {kRed}, {0, 0}, 1, Red},
        {"two reds", On(Red), {kRed, Ball(2) | Ball(10)}, {2, 0}, 0, AnyColour},
        {"the last red", On(Red, Ball(kRed) | kColours), {kRed, Ball(kRed)}, {1, 0}, 0, AnyColour},
        {"a colour after a red", On(AnyColour), {kPink, Ball(kPink)}, {6, 0}, 0, Red, Ball(kPink)},
        {"the colour after the last red",
         On(AnyColour, kColours),
         {kYellow, Ball(kYellow)},
         {2, 0},
         0,
         Yellow,
         Ball(kYellow)},
        {"misses that colour", On(AnyColour, kColours), {kBlack}, {0, 0}, 1, Yellow},
        {"a colour in order stays down", kOnBrown, {kBrown, Ball(kBrown)}, {4, 0}, 0, Blue},
        {"no contact", On(Red), {0}, {0, 4}, 1, Red},
        {"no contact on a colour", On(AnyColour), {0}, {0, 4}, 1, Red},
        {"no contact on the pink", On(Pink, BallRange(kPink, kBlack)), {0}, {0, 6}, 1, Pink},
        {"blue first", On(Red), {kBlue}, {0, 5}, 1, Red},
        {"a red first on a colour", On(AnyColour), {kRed}, {0, 4}, 1, Red},
        {"a red and the black", On(Red), {kRed, Ball(kRed) | Ball(kBlack)}, {0, 7}, 1, Red, Ball(kBlack)},
        {"the last red by a foul", On(Red, Ball(kRed) | kColours), {kRed, Ball(kRed) | kCueBall}, {0, 4}, 1, Yellow},
        {"hits the pink, pots the green", On(AnyColour), {kPink, Ball(kGreen)}, {0, 6}, 1, Red, Ball(kGreen)},
        {"the brown and the blue",
         kOnBrown,
         {kBrown, BallRange(kBrown, kBlue)},
         {0, 5},
         1,
         Brown,
         BallRange(kBrown, kBlue)},
        {"the brown and the cue ball", kOnBrown, {kBrown, Ball(kBrown) | kCueBall}, {0, 4}, 1, Brown, Ball(kBrown)},
        {"the brown off the pink", kOnBrown, {kPink, Ball(kBrown)}, {0, 6}, 1, Brown, Ball(kBrown)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdict verdict = Judge(c.state, c.shot);
        EXPECT_EQ(verdict.next.scores, c.scores);
        EXPECT_EQ(verdict.next.shooter, c.shooter);
        EXPECT_EQ(verdict.next.target, c.target);
        EXPECT_EQ(verdict.respotted, c.respotted);
        // Derived from the row itself: when red 1 and the black drop together, the red is gone for
        // good and the black returns.
        EXPECT_EQ(verdict.next.onTable, (c.state.onTable & ~c.shot.potted) | c.respotted);
        EXPECT_EQ(verdict.next.cueBall, c.shot.potted & kCueBall ? CueBall::InTheD : CueBall::AsItLies);
        EXPECT_EQ(verdict.winner, kNobody);
    }
}

TEST(SnookerRules, TheLastBlack) {
    // Both shots move 7 points. The pot gives them to seat 0, so 40 becomes 47 and beats 46, loses
    // to 48 and ties with 47; going in off gives them to seat 1 with the same three outcomes.
    const Shot pot{kBlack, Ball(kBlack)};
    const Shot inOff{kBlack, kCueBall};
    const struct {
        Scores before;
        Shot shot;
        int winner;
        bool tie = false;
    } cases[] = {
        {{40, 46}, pot, 0},
        {{40, 48}, pot, 1},
        {{40, 47}, pot, kNobody, true},
        {{46, 40}, inOff, 1},
        {{48, 40}, inOff, 0},
        {{47, 40}, inOff, kNobody, true},
        {{40, 40}, {kBlack}, kNobody},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        const Verdict verdict = Judge(On(Black, Ball(kBlack), c.before), c.shot);
        EXPECT_EQ(verdict.winner, c.winner);
        EXPECT_EQ(verdict.tie, c.tie);
        // A tie keeps the frame alive, so the verdict must hold a playable state: the black back
        // on its spot and the cue ball in the D.
        if (c.tie) {
            EXPECT_EQ(std::tuple(verdict.next.onTable, verdict.respotted, verdict.next.target, verdict.next.cueBall),
                      std::tuple(Ball(kBlack), Ball(kBlack), Black, CueBall::InTheD));
        }
    }
}

TEST(SnookerRules, ATimeOutGivesFourAndLeavesTheCueBallInHand) {
    State state = On(AnyColour);
    // No stroke was played, so the cue ball must still be in hand for seat 1, unlike after a foul
    // that leaves it on the table.
    state.cueBall = CueBall::InTheD;
    const State next = JudgeTimeOut(state).next;
    EXPECT_EQ(std::tuple(next.scores, next.shooter, next.target, next.cueBall),
              std::tuple(Scores{0, 4}, 1, Red, CueBall::InTheD));
}

} // namespace
} // namespace billiards::server::snooker
