#include "standins/server/eightball/EightBallRules.h"

#include "match/wire/MatchMessages.h"

#include <gtest/gtest.h>

namespace billiards::server::eightball {
namespace {

// Seat 0 shoots in all of these.
constexpr State kBreak{};
constexpr State kOpen{.cueBall = CueBall::AsItLies};
constexpr State kInHand{.cueBall = CueBall::Anywhere};
constexpr State kOnSmall{.smallOwner = 0, .cueBall = CueBall::AsItLies};
constexpr State kOnBig{.smallOwner = 1, .cueBall = CueBall::Anywhere};
constexpr State kLastSmall{.onTable = Ball(7) | kEight | kBigBalls, .smallOwner = 0, .cueBall = CueBall::AsItLies};
constexpr State kOnEight{.onTable = kEight | kBigBalls, .smallOwner = 0, .cueBall = CueBall::AsItLies};

// The rules panel of the game, line by line; the referee must do what it tells the player.
TEST(EightBallRules, DoesWhatTheRulesPanelSays) {
    using enum CueBall;
    const struct {
        const char* name;
        State state;
        Shot shot;
        Foul foul;
        int shooter;
        CueBall cueBall;
        int smallOwner;
    } cases[] = {
        // "The first ball potted after the break decides the groups, if the cue ball hit a ball of its group first."
        {"no groups on the break", kBreak, {1, Ball(2)}, Foul::None, 0, AsItLies, kNobody},
        {"a small ball after a small one", kOpen, {1, Ball(2)}, Foul::None, 0, AsItLies, 0},
        {"a big ball after a big one", kOpen, {9, Ball(10)}, Foul::None, 0, AsItLies, 1},
        {"a big ball after a small one", kOpen, {1, Ball(9)}, Foul::None, 0, AsItLies, kNobody},
        {"both groups: the one hit first", kOpen, {9, Ball(2) | Ball(9)}, Foul::None, 0, AsItLies, 1},
        {"with the ball in hand", kInHand, {6, Ball(6)}, Foul::None, 0, AsItLies, 0},
        {"and a scratch", kOpen, {1, Ball(1) | kCueBall}, Foul::Scratch, 1, Anywhere, 0},
        // "You stay at the table as long as you pot your own balls."
        {"pots an own ball", kOnBig, {9, Ball(15)}, Foul::None, 0, AsItLies, 1},
        {"pots only the opponent's", kOnSmall, {1, Ball(9)}, Foul::None, 1, AsItLies, 0},
        {"safety", kOnSmall, {1, 0, kCueBall}, Foul::None, 1, AsItLies, 0},
        {"dry break", kBreak, {1, 0, Ball(3)}, Foul::None, 1, AsItLies, kNobody},
        // "Your opponent may place the cue ball anywhere if:" "the cue ball hits nothing, or hits a wrong ball first;"
        {"no contact", kOnSmall, {0, 0, kCueBall}, Foul::NoContact, 1, Anywhere, 0},
        {"the other group first", kOnBig, {1, Ball(9)}, Foul::WrongBallFirst, 1, Anywhere, 1},
        {"the 8 first on an open table", kOpen, {8, Ball(1)}, Foul::WrongBallFirst, 1, Anywhere, kNobody},
        {"the 8 first too soon", kLastSmall, {8, Ball(7)}, Foul::WrongBallFirst, 1, Anywhere, 0},
        // "the cue ball is potted;"
        {"scratch on the break", kBreak, {1, Ball(2) | kCueBall}, Foul::Scratch, 1, Anywhere, kNobody},
        {"scratch on the 8 that stays up", kOnEight, {8, kCueBall}, Foul::Scratch, 1, Anywhere, 0},
        // "no ball is potted or reaches a cushion after the contact;"
        {"no cushion", kOnSmall, {1}, Foul::NoCushion, 1, Anywhere, 0},
        {"no cushion on the break", kBreak, {1}, Foul::NoCushion, 1, Anywhere, kNobody},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdict verdict = Judge(c.state, c.shot);
        EXPECT_EQ(NameOf(verdict.foul), NameOf(c.foul));
        EXPECT_EQ(verdict.next.shooter, c.shooter);
        EXPECT_EQ(verdict.next.cueBall, c.cueBall);
        EXPECT_EQ(verdict.next.smallOwner, c.smallOwner);
        EXPECT_EQ(verdict.next.onTable, c.state.onTable & ~c.shot.potted);
        EXPECT_EQ(verdict.winner, kNobody);
    }
}

TEST(EightBallRules, AfterAFoulOnTheBreakTheFirstPotDecidesTheGroups) {
    const State afterFoul = Judge(kBreak, {1, Ball(2) | kCueBall}).next;
    ASSERT_EQ(afterFoul.shooter, 1);
    const Verdict verdict = Judge(afterFoul, {6, Ball(6)});
    EXPECT_EQ(verdict.foul, Foul::None);
    EXPECT_EQ(verdict.next.shooter, 1);
    EXPECT_EQ(verdict.next.smallOwner, 1);
    EXPECT_EQ(verdict.next.streak, 1);
    EXPECT_EQ(verdict.next.onTable, kObjectBalls & ~Ball(2) & ~Ball(6));
}

TEST(EightBallRules, TheEightDecidesTheGame) {
    const struct {
        const char* name;
        State state;
        Shot shot;
        int winner;
    } cases[] = {
        // "Clear your group, then pot the 8 to win."
        {"last", kOnEight, {8, kEight | Ball(9)}, 0},
        {"on an open table that has lost a group",
         {.onTable = kEight | kBigBalls, .cueBall = CueBall::AsItLies},
         {8, kEight},
         0},
        // "You lose at once if you:" "pot the 8 before your group is cleared;"
        {"early", kOnSmall, {1, kEight}, 1},
        {"with the last of the group", kLastSmall, {7, Ball(7) | kEight}, 1},
        // "pot the 8 with a foul;"
        {"with a scratch", kOnEight, {8, kEight | kCueBall}, 1},
        {"off a wrong ball", kOnEight, {9, kEight}, 1},
    };
    for (const auto& c : cases) {
        const Verdict verdict = Judge(c.state, c.shot);
        EXPECT_EQ(verdict.winner, c.winner) << c.name;
        EXPECT_EQ(verdict.foul == Foul::None, c.winner == 0) << c.name;
    }
}

// "If the 8 drops on the break, the balls are racked again."
TEST(EightBallRules, TheEightOnTheBreakRacksAgain) {
    for (const auto& [potted, breaker] : {std::pair{kEight | Ball(3), 0}, {kEight | kCueBall, 1}}) {
        const Verdict verdict = Judge(kBreak, {1, potted});
        EXPECT_TRUE(verdict.rackAgain);
        EXPECT_EQ(verdict.winner, kNobody);
        EXPECT_EQ(verdict.next.shooter, breaker);
        EXPECT_EQ(verdict.next.onTable, kObjectBalls);
        EXPECT_EQ(verdict.next.cueBall, CueBall::Break);
    }
}

TEST(EightBallRules, TheBreaksPotsJoinTheStreakOnce) {
    const State afterBreak = Judge(kBreak, {1, Ball(1) | Ball(2) | Ball(9)}).next;
    EXPECT_EQ(afterBreak.streak, 0);
    const State grouped = Judge(afterBreak, {3, Ball(3)}).next;
    EXPECT_EQ(grouped.streak, 3);
    EXPECT_EQ(Judge(grouped, {4, Ball(4) | Ball(10)}).next.streak, 4);
    EXPECT_EQ(Judge(grouped, {4, 0, kCueBall}).next.streak, 0);
}

TEST(EightBallRules, ATimeOutGivesBallInHandOrTheBreak) {
    EXPECT_EQ(JudgeTimeOut(kOnSmall).next.cueBall, CueBall::Anywhere);
    EXPECT_EQ(JudgeTimeOut(kBreak).next.cueBall, CueBall::Break);
    EXPECT_EQ(JudgeTimeOut(kBreak).next.shooter, 1);
}

TEST(EightBallRules, EveryRackIsLegal) {
    std::mt19937 random(1);
    for (int i = 0; i < 50; ++i) {
        const Rack rack = ShuffledRack(random);
        EXPECT_TRUE(IsRack(rack) && rack[4] == 8 && (rack[10] < 8) != (rack[14] < 8)) << testing::PrintToString(rack);
    }
}

} // namespace
} // namespace billiards::server::eightball
