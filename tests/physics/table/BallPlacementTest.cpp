/*
 * Puts balls where a rack, a drag, a respot or the start of a turn would, then compares where they
 * lie with worked-out coordinates. The tests for both tables use the fixture's table, measures and
 * radius, and often lay out a few balls first: point 0 is the cue ball, point 1 is ball 1 and so
 * on. Where a position alone could mislead, a stroke follows, and its first hit shows that the
 * physics agrees. The last two tests build their own tables, since their coordinates belong to one
 * kind.
 */
#include "tests/physics/TableTesting.h"
#include "tests/support/LogCapture.h"

#include <numeric>

namespace billiards {
namespace {

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

using Placement = BothTables;
ON_BOTH_TABLES(Placement);

TEST_P(Placement, RacksInTheServersOrderOnlyWhenItNamesEveryBallOnce) {
    const bool pool = GetParam() == TableKind::Pool;
    // Pool centres stand 0.003 further apart than touching balls, in a triangle of equal sides:
    // the second row is a times cos 30° deeper and half of a to the side. Snooker rows are a full
    // diameter deep and shift by one radius.
    const float a = 2 * radius + 0.003f;
    const TablePoint apex = pool ? TablePoint{0.519f, 0} : TablePoint{0.569f + 2 * radius, -0.25f};
    const TablePoint second =
        pool ? TablePoint{0.519f + a * 0.8660254f, -a / 2} : TablePoint{0.569f + 4 * radius, -0.25f - radius};
    std::vector<int> order(measures.ballCount - 1);
    std::iota(order.begin(), order.end(), 1);
    // Ball 9 now leads and ball 1 is ninth, so a rack that ignores the order shows at the apex.
    std::swap(order[0], order[8]);

    table.Placement().Rack(order);
    EXPECT_TRUE(LiesAt(table, 9, apex));
    EXPECT_TRUE(LiesAt(table, 2, second));

    const auto with = [&](int id) {
        std::vector<int> changed = order;
        changed[3] = id;
        return changed;
    };
    // In turn: 9 twice, the cue ball's 0, an id below and one above the range, and a list that is
    // too short. Each must fall back to ball 1 at the apex with one logged error; the capture is
    // new in each pass, so the counts do not add up.
    for (const std::vector<int>& bad : {with(9), with(0), with(-1), with(99), std::vector{9, 2}}) {
        const LogCapture log;
        table.Placement().Rack(bad);
        EXPECT_TRUE(LiesAt(table, 1, apex));
        EXPECT_EQ(log.Count(LogType::Error), 1);
    }
}

TEST_P(Placement, APottedCueBallComesBackBesideABlockedSpotAndPlaysAgain) {
    const TablePoint start = measures.startSpot;
    const TablePoint pocket = measures.pockets[1].centre;
    // The cue ball has the pocket's x and goes straight in, while ball 1 sits one diameter from
    // the start spot, too close for a ball to be put there.
    LayOut(table, {{pocket.x, 0}, {start.x, start.z + 2 * radius}});
    table.Shot().Play(BlowAtSpeed(table, Heading(90), 2));
    ASSERT_FALSE(table.CueBall().IsOnTable());

    EXPECT_TRUE(table.Placement().PrepareTurn(false, false));
    EXPECT_TRUE(LiesAt(table, 0, {start.x, start.z - 0.004f}));
    EXPECT_EQ(table.CueBall().Body().Velocity(), Vector3());
    EXPECT_TRUE(table.Placement().CheckBallTouchable(1));
    table.Shot().Play(BlowAtSpeed(table, Heading(90), 0.5f));
    EXPECT_EQ(table.Shot().FirstHitIndex(), 1);
}

TEST_P(Placement, AFirstShotMovesTheCueBallToTheStartUnlessThePlayerHasJustComeBack) {
    LayOut(table, {{0.2f, 0.1f}});
    table.Placement().PrepareTurn(true, true);
    EXPECT_TRUE(LiesAt(table, 0, {0.2f, 0.1f}));
    table.Placement().PrepareTurn(true, false);
    EXPECT_TRUE(LiesAt(table, 0, measures.startSpot));
}

TEST_P(Placement, ADraggedBallHoversAndGoesBackWhenDroppedOnAnother) {
    LayOut(table, {{-0.5f, 0}, {0, 0}});
    BallPlacement& hand = table.Placement();
    const Vector3 from = table.CueBall().Position();
    // A gap of 0.002 to ball 1 counts as blocked and one of 0.004 as clear, so the margin the hand
    // keeps lies between them.
    const Vector3 blocked = OnCloth(table, {2 * radius + 0.002f, 0});
    const Vector3 clear = OnCloth(table, {2 * radius + 0.004f, 0});

    EXPECT_FALSE(hand.TryToDragWhiteBallTo(blocked, false));
    EXPECT_TRUE(NearlyEqual(table.CueBall().Position(), blocked.WithY(3 * radius)));
    EXPECT_FALSE(hand.TryToPutWhiteBallTo(blocked, from));
    EXPECT_TRUE(LiesAt(table, 0, {from.x, from.z}));
    EXPECT_TRUE(hand.TryToDragWhiteBallTo(clear, false));
    EXPECT_TRUE(hand.TryToPutWhiteBallTo(table.CueBall().Position(), from));
    EXPECT_TRUE(LiesAt(table, 0, {clear.x, clear.z}));
    EXPECT_TRUE(LiesAt(table, 1, {0, 0}));
}

TEST_P(Placement, UnknownBallsAndPositionsThatAreNoNumbersChangeNothing) {
    const std::vector<Vector3> before = PositionsOn(table);
    BallPlacement& hand = table.Placement();
    for (const int id : {-1, measures.ballCount, 1 << 30}) {
        hand.ForceMoveColorBall(id, {}, true);
        hand.SetBallPosition_OnMidLine(id);
        hand.ResetColorBall_MidLine(id);
        // Since || stops at the first true, a pass also proves that all three calls ran and
        // refused.
        EXPECT_FALSE(hand.ResetColorBall(id, 11) || hand.TryToDragColorBallTo(id, {}) || hand.CheckBallTouchable(id));
    }
    // Every ordered comparison with NaN is false, so a plain range check can let it through. The
    // bad value is tried in x and in z.
    for (const float bad : {kNotANumber, std::numeric_limits<float>::infinity()}) {
        hand.ForceMoveWhiteBall({bad, radius, 0}, false);
        hand.ForceMoveColorBall(11, {0, radius, bad}, false);
        EXPECT_FALSE(hand.TryToDragWhiteBallTo({0, 0, bad}, true));
        EXPECT_FALSE(hand.TryToPutWhiteBallTo({bad, 0, 0}, before[0]));
    }
    const std::vector<Vector3> after = PositionsOn(table);
    EXPECT_TRUE(std::ranges::equal(before, after, [](Vector3 a, Vector3 b) { return NearlyEqual(a, b); }));
}

TEST_P(Placement, TapsAndRaysPickObjectBallsOnTheTable) {
    LayOut(table, {{-0.5f, 0}, {0, 0}, {3 * radius, 0}});
    const auto tapped = [&](float x) {
        Vector3 found;
        return table.Placement().IsClickSameballIn2DView({x, 9, 0}, found) ? found.x : -1;
    };
    const auto picked = [&](float x) {
        const BallListener* ball = table.PickBall({{x, 2, 0}, {0, -1, 0}}, 20);
        return ball ? ball->ID() : -1;
    };
    // A tap reaches further than a ball's edge and the nearest ball wins: 1.6 radii is 1.6 from
    // ball 1 but 1.4 from ball 2. A ray must meet the ball itself: 2.1 radii passes 0.9 from ball
    // 2's centre and hits, 1.9 passes 1.1 from it and misses.
    EXPECT_EQ(tapped(-2 * radius), 0);
    EXPECT_EQ(tapped(1.6f * radius), 3 * radius);
    EXPECT_EQ(tapped(-0.5f), -1);
    EXPECT_EQ(picked(2.1f * radius), 2);
    EXPECT_EQ(picked(1.9f * radius), -1);
    EXPECT_EQ(picked(-0.5f), -1);
    EXPECT_FALSE(table.Placement().CheckBallTouchable(2)) << "it lies behind ball 1";

    table.GetBallByID(1)->TakeOffTable();
    EXPECT_EQ(tapped(0), -1);
    EXPECT_EQ(picked(0), -1);
    EXPECT_TRUE(table.Placement().CheckBallTouchable(2));
}

TEST(BallInHand, IsClampedIntoItsArea) {
    struct Case {
        TableKind kind;
        bool restricted;
        TablePoint wanted, clamped;
        bool legal;
    };
    // In the second case x stops at -1.29, 0.268 behind the line at -1.022; a half circle of
    // radius 0.29 around z = -0.25 leaves 0.1108 to the side there, hence -0.3608. The last case
    // shows that a clamped position can still be refused.
    const Case cases[] = {
        {TableKind::Snooker, true, {-1, 0.5f}, {-1.022f, 0.04f}, true},
        {TableKind::Snooker, true, {-1.3f, -1}, {-1.29f, -0.3608f}, true},
        {TableKind::Snooker, false, {9, 9}, {1.77f, 0.67f}, true},
        {TableKind::Pool, true, {0, 0.1f}, {-0.519f, 0.1f}, true},
        {TableKind::Pool, false, {9, -9}, {1.0094f, -0.4904f}, false},
    };
    for (const Case& c : cases) {
        Vector3 pos(c.wanted.x, 0, c.wanted.z);
        EXPECT_EQ(PhysicsTable(c.kind).Placement().IsPosLegalOnBoard(pos, c.restricted), c.legal);
        EXPECT_NEAR(pos.x, c.clamped.x, 1e-4f);
        EXPECT_NEAR(pos.z, c.clamped.z, 1e-4f);
    }
}

TEST(Respot, TriesASpotAndSlidesTowardsBaulkWhenAllAreTaken) {
    PhysicsTable table(TableKind::Snooker);
    BallPlacement& placement = table.Placement();
    constexpr int kYellow = 11, kGreen = 12;
    EXPECT_TRUE(placement.ResetColorBall(kGreen, kGreen)) << "a ball does not block its own spot";
    EXPECT_TRUE(LiesAt(table, kGreen, {-1.022f, 0.045f}));

    BallListener& yellow = *table.GetBallByID(kYellow);
    yellow.TakeOffTable();
    placement.ForceMoveWhiteBall(OnCloth(table, {-1.022f, -0.545f}), true);
    for (int spot = 10; spot <= 17; ++spot)
        EXPECT_FALSE(placement.ResetColorBall(kYellow, spot)) << spot;
    placement.SetBallPosition_OnMidLine(kYellow);
    // The slide has to come first, because this call brings the ball back at the position it has
    // by then.
    yellow.ResetColorBall(yellow.Position(), false);
    EXPECT_TRUE(LiesAt(table, kYellow, {-1.142f, -0.545f}));

    // Yellow now lies 0.12 straight behind the cue ball, so a stroke at 180 degrees meets it only
    // if it is really back in play.
    placement.PrepareTurn(false, false);
    table.Shot().Play(BlowAtSpeed(table, Heading(180), 0.5f));
    EXPECT_EQ(table.Shot().FirstHitIndex(), kYellow);
}

} // namespace
} // namespace billiards
