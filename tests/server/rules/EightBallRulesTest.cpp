#include "standins/server/eightball/EightBallRules.h"

#include "match/wire/MatchMessages.h"

#include <gtest/gtest.h>

namespace billiards::server::eightball {
namespace {

// Seat 0 shoots in all of these.
constexpr State kBreak{};
constexpr State kOpen{.cueBall = CueBall::AsItLies};
constexpr State kOnSmall{.smallOwner = 0, .cueBall = CueBall::AsItLies};
constexpr State kOnBig{.smallOwner = 1, .cueBall = CueBall::Anywhere};
constexpr State kLastSmall{.onTable = Ball(7) | kEight | kBigBalls, .smallOwner = 0, .cueBall = CueBall::AsItLies};
constexpr State kOnEight{.onTable = kEight | kBigBalls, .smallOwner = 0, .cueBall = CueBall::AsItLies};

TEST(EightBallRules, TurnsFoulsAndGroups) {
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
        {"dry break", kBreak, {1, 0, BallRange(1, 4)}, Foul::None, 1, AsItLies, kNobody},
        {"the cue ball is not one of the four", kBreak, {1, 0, BallRange(0, 3)}, Foul::WeakBreak, 1, Anywhere, kNobody},
        {"no groups on the break", kBreak, {1, Ball(2)}, Foul::None, 0, AsItLies, kNobody},
        {"scratch on the break", kBreak, {1, Ball(2) | kCueBall}, Foul::Scratch, 1, BehindTheLine, kNobody},
        {"no groups from behind the line", {.cueBall = BehindTheLine}, {1, Ball(1)}, Foul::None, 0, AsItLies, kNobody},
        {"takes the small balls", kOpen, {1, Ball(2) | Ball(9)}, Foul::None, 0, AsItLies, 0},
        {"takes the big balls", kOpen, {9, Ball(2) | Ball(9)}, Foul::None, 0, AsItLies, 1},
        {"hits one group, pots the other", kOpen, {1, Ball(9)}, Foul::None, 0, AsItLies, kNobody},
        {"takes a group and scratches", kOpen, {1, Ball(1) | kCueBall}, Foul::Scratch, 1, Anywhere, 0},
        {"the 8 first on an open table", kOpen, {8, Ball(1)}, Foul::WrongBallFirst, 1, Anywhere, kNobody},
        {"no contact", kOnSmall, {0, 0, kCueBall}, Foul::NoContact, 1, Anywhere, 0},
        {"the other group first", kOnBig, {1, Ball(9)}, Foul::WrongBallFirst, 1, Anywhere, 1},
        {"no cushion", kOnSmall, {1}, Foul::NoCushion, 1, Anywhere, 0},
        {"safety", kOnSmall, {1, 0, kCueBall}, Foul::None, 1, AsItLies, 0},
        {"pots an own ball", kOnBig, {9, Ball(15)}, Foul::None, 0, AsItLies, 1},
        {"pots only the opponent's", kOnSmall, {1, Ball(9)}, Foul::None, 1, AsItLies, 0},
        {"the 8 first too soon", kLastSmall, {8, Ball(7)}, Foul::WrongBallFirst, 1, Anywhere, 0},
        {"scratch on the 8 that stays up", kOnEight, {8, kCueBall}, Foul::Scratch, 1, Anywhere, 0},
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

TEST(EightBallRules, TheEightDecidesTheGame) {
    const struct {
        const char* name;
        State state;
        Shot shot;
        int winner;
    } cases[] = {
        {"last", kOnEight, {8, kEight | Ball(9)}, 0},
        {"on an open table that has lost a group",
         {.onTable = kEight | kBigBalls, .cueBall = CueBall::AsItLies},
         {8, kEight},
         0},
        {"early", kOnSmall, {1, kEight}, 1},
        {"with the last of the group", kLastSmall, {7, Ball(7) | kEight}, 1},
        {"with a scratch", kOnEight, {8, kEight | kCueBall}, 1},
        {"off a wrong ball", kOnEight, {9, kEight}, 1},
    };
    for (const auto& c : cases) {
        const Verdict verdict = Judge(c.state, c.shot);
        EXPECT_EQ(verdict.winner, c.winner) << c.name;
        EXPECT_EQ(verdict.foul == Foul::None, c.winner == 0) << c.name;
    }
}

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
