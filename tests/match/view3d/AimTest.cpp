/*
 * Checks the aiming lines and markers in both games, along with the cue ball that an opponent
 * moves by hand. Most tests lay out a few balls, turn the stick, and compare the shown nodes with
 * positions worked out from the ball radius. Pool and snooker differ in the longest line and in
 * the ball that may not be hit first.
 */
#include "tests/match/view3d/ViewFixture.h"

namespace billiards::view_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AimView : public ViewFixture, public testing::WithParamInterface<TableKind> {
protected:
    AimView() : ViewFixture(GetParam()) {}

    // Names come in the order of the children, so the lists that tests compare with must keep that
    // order. A hidden parent gives an empty list.
    static Lines ShownMarkers() {
        Lines names;
        if (IsShown("AimBall"))
            for (const Handle<Node>& marker : Shown("AimBall").Children())
                if (marker->IsActive())
                    names.push_back(marker->Name());
        return names;
    }
    // A line runs along its node's backward axis and has unit length before scaling, so the
    // transformed point is its far end.
    static Vector3 EndOf(std::string_view line) { return Shown(line).TransformPoint(-Vector3::Forward()); }
    static Vector3 SpanOf(std::string_view line) { return EndOf(line) - Shown(line).Position(); }
    static Vector3 OnCloth(Vector3 point) { return point.WithY(0.001f); }

    /// In radii.
    const float longestLine = GetParam() == TableKind::Pool ? 2 : 2.5f;
    /// The 8, or the black.
    const int barredBall = GetParam() == TableKind::Pool ? 8 : 16;
};

TEST_P(AimView, TheLinesOfACutShareTheShotAndTheBallKeepsThePromise) {
    // The line of centres lies 60 degrees off the aim, so each ball takes half.
    const Vector3 centres = Heading(30);
    const Vector3 contact = At(0, 0);
    // The balls touch when their centres are two radii apart, so placing ball 1 that far from the
    // origin puts the cue ball at the origin on contact.
    const Vector3 target = contact + centres * (2 * radius);
    LayOut({{0, {-0.5f, 0}}, {1, {target.x, target.z}}});
    AimAlong(Vector3::Right());

    EXPECT_THAT(Shown("LineToAimBall").Position(), IsWithin(0.0011f, OnCloth(At(radius - 0.5f, 0))));
    EXPECT_THAT(EndOf("LineToAimBall"), IsAt(OnCloth(At(-radius, 0))));
    EXPECT_THAT(Shown("AimBallCircle").Position(), IsAt(OnCloth(contact)));
    EXPECT_THAT(Shown("HitBallCircle").Position(), IsAt(OnCloth(target)));
    // Midway between the shortest line of half a radius and the longest: (0.5 + 2) / 2 = 1.25
    // radii in pool, 1.5 in snooker.
    const float half = radius * (0.5f + longestLine) / 2;
    EXPECT_THAT(SpanOf("HitBallDirLine"), IsAt(centres * half));
    EXPECT_THAT(SpanOf("WhiteBallReflectLine"), IsAt(Heading(120) * half));

    Physics().Shot().Play(StrikeCueBall(Physics().Table(), AimDirection(), {}, 0.3f));
    const auto path = Physics().GetBallByID(1)->GetMoveInfos();
    const auto away = std::ranges::find_if(path, [&](const auto& key) { return Distance(key.ptPos, target) > 0.05f; });
    ASSERT_NE(away, path.end());
    EXPECT_LT(Angle((away->ptPos - target).WithY(0), centres), 0.3f);
}

TEST_P(AimView, AFullHitHasTheLongestAndShortestLinesUntilTheOverlayLengthensThem) {
    LayOut({{0, {-0.5f, 0}}, {1, {0, 0}}});
    AimAlong(Vector3::Right());
    EXPECT_THAT(SpanOf("HitBallDirLine"), IsAt({longestLine * radius, 0, 0}));
    EXPECT_THAT(SpanOf("WhiteBallReflectLine"), IsAt({0, 0, radius / 2}));

    struct LongLines final : Object, AimOverlay {
        bool IsLongAimLine() const override { return true; }
    } overlay;
    AimOverlay::Instance = &overlay;
    CueBall().RefreshAimLine();
    EXPECT_THAT(SpanOf("HitBallDirLine"), IsAt({longestLine * radius + 3, 0, 0}));
}

TEST_P(AimView, OnlyALegalBallShowsPaths) {
    // Ball 2 is so near that the cue ball moves just half a radius before contact, too little for
    // a line between the two edges, so the first case lacks LineToAimBall.
    LayOut({{0, {0, 0}}, {1, {0.5f, 0}}, {barredBall, {-0.5f, 0}}, {2, {0, -2.5f * radius}}});
    const TablePoint pocket = MeasuresOf(GetParam()).pockets[1].centre;
    struct Case {
        Vector3 aim;
        AimHitInfo::Type type;
        Lines markers;
    };
    const Case cases[] = {
        {{0, 0, -1}, AimHitInfo::kBall, {"WhiteBallReflectLine", "HitBallDirLine", "AimBallCircle", "HitBallCircle"}},
        {{-1, 0, 0}, AimHitInfo::kBall, {"LineToAimBall", "AimBallCircleError"}},
        {{1, 0, 1}, AimHitInfo::kCushion, {"LineToAimBall", "AimBallCircle"}},
        {{pocket.x, 0, pocket.z}, AimHitInfo::kNothing, {"LineToAimBall", "AimBallCircleError"}},
    };
    for (const Case& each : cases) {
        AimAlong(each.aim);
        EXPECT_EQ(ShownMarkers(), each.markers);
        EXPECT_EQ(Physics().GetAimHitInfo().iAimHitType, each.type);
    }
}

TEST_P(AimView, TheLineIsDrawnOnlyForAChangeAndEndsWhereTheStickDoes) {
    LayOut({{0, {-0.5f, 0}}, {1, {0, 0}}});
    AimAlong(Vector3::Right());
    const std::size_t logged = log.Entries().size();
    Cue().MoveByAngle(0, 0);
    RunFrames(5);
    EXPECT_EQ(log.Entries().size(), logged);

    // There and back within a frame.
    Cue().MoveByAngle(40, 0);
    Cue().MoveByAngle(-40, 0);
    RunFrames();
    EXPECT_EQ(Physics().GetAimHitInfo().iBallID, 1);

    Cue().MoveByAngle(40, 0);
    CueBall().SetShowAimLine(false);
    RunFrames();
    EXPECT_THAT(ShownMarkers(), IsEmpty());
    CueBall().SetShowAimLine(true);
    RunFrames();
    // The turn made while the line was hidden counts once it is shown again: 90 + 40 = 130
    // degrees.
    EXPECT_THAT(SpanOf("LineToAimBall").Normalized(), IsAt(Heading(130)));
}

TEST_P(AimView, TheOpponentsHandCarriesTheCueBall) {
    LayOut({{0, {0, 0}}});
    // The height of 7 is ignored. Fifteen frames are a quarter of a second, so half of the way is
    // done.
    CueBall().SetPosByNet({0.4f, 7, -0.2f}, 0.5f, 2);
    RunFrames(15);
    EXPECT_THAT(Ball(0).Position(), IsAt(At(0.2f, -0.1f)));
    EXPECT_THAT(Shown("ball_0/MoveHand").Position(), IsAt({0.2f, 2 * radius + 0.001f, -0.1f}));
    EXPECT_NEAR(SecondsToNextCall(), 0.25, 0.02);
    EXPECT_FALSE(IsShown("ball_0/MoveHand"));

    // None of the three needs time: the ball is there already, NaN leaves it where it lies, and
    // zero seconds place it at once. Each still reports its own state.
    CueBall().SetPosByNet(At(0.4f, -0.2f), 0.5f, 1);
    CueBall().SetPosByNet({NAN, 0, 0}, 0.5f, 0);
    CueBall().SetPosByNet(At(0.1f, 0.1f), 0, 2);
    RunFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("placed 0.40 -0.20 2", "placed 0.40 -0.20 1", "placed 0.40 -0.20 0", "placed 0.10 0.10 2"));
}

INSTANTIATE_TEST_SUITE_P(BothGames, AimView, testing::Values(TableKind::Pool, TableKind::Snooker));

} // namespace
} // namespace billiards::view_test
