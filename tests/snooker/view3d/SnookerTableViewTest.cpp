/*
 * Runs the 3D snooker table through its frames and checks where balls come to rest: in the tray,
 * on a spot or in the D. The tests lay balls out, call the scene singleton and compare positions
 * in the view, in one test also with those in the physics. The target on the shared SNK_TableItem
 * must be set before a ball drops, since it decides whether a colour stays down.
 */
#include "tests/match/view3d/ViewFixture.h"

namespace billiards::view_test {
namespace {

constexpr int kYellow = 11, kGreen = 12, kBrown = 13, kBlue = 14, kBlack = 16;

class SnookerTableView : public ViewFixture {
protected:
    SnookerTableView() : ViewFixture(TableKind::Snooker) {}

    static SNK_3D_Scene& View() { return *Scene3D::Instance().As<SNK_3D_Scene>(); }
    static TablePoint SpotOf(int colour) { return kColourSpots[colour - kFirstColourId]; }
    Vector3 OnSpotOf(int colour) const { return At(SpotOf(colour).x, SpotOf(colour).z); }

    /// Drops a ball with that target on, lets it run, and tells its slot in the tray; -1 for none.
    int Pot(int id, int target) {
        SNK_TableItem::Instance()->iPlayerNextBallIndex = target;
        Physics().GetBallByID(id)->TakeOffTable();
        View().SetBallIntoPocket(id, 1);
        RunSeconds(5);
        const Vector3 at = Ball(id).Position();
        // Slot 0 lies at z = -1.1415 and each further slot one ball's diameter on, so z = -1.1415
        // + 4 * radius gives 2. A ball at any other x is not in the tray.
        return std::abs(at.x + 2.086f) < 1e-4f ? static_cast<int>(std::lround((at.z + 1.1415f) / (2 * radius))) : -1;
    }
};

TEST_F(SnookerTableView, AColourStaysInTheTrayOnlyWhenPottedInItsTurn) {
    LayOut({{0, {-1.2f, 0}}, {1, {0, 0}}, {2, {0.3f, 0}}});
    EXPECT_EQ(Pot(1, SNK_TableItem::kTargetRed), 0);
    EXPECT_EQ(Pot(kYellow, SNK_TableItem::SCORE_BALL_YELLOW), -1) << "a red is left";
    EXPECT_EQ(Pot(2, SNK_TableItem::kTargetRed), 1);
    EXPECT_EQ(Pot(kBlack, SNK_TableItem::kTargetAnyColour), -1);
    EXPECT_EQ(Pot(kGreen, SNK_TableItem::SCORE_BALL_YELLOW), -1);
    EXPECT_EQ(Pot(kYellow, SNK_TableItem::SCORE_BALL_YELLOW), 2);

    // Taking the yellow out frees slot 2, so the blue must land there, 4 * radius from slot 0, and
    // not in slot 3.
    View().ResetColorBallPosition(kYellow);
    View().PutBallInTray(kBlue);
    EXPECT_THAT(Ball(kBlue).Position(), IsAt({-2.086f, -0.141f, -1.1415f + 4 * radius}));
}

TEST_F(SnookerTableView, AColourReturnsToItsSpotAHigherOneOrBehindItsOwn) {
    LayOut({{0, {-1.5f, 0}}, {1, SpotOf(kGreen)}, {2, SpotOf(kBrown)}, {3, SpotOf(kBlack)}});
    for (const int colour : {kYellow, kGreen, kBlack}) {
        View().SetBallIntoPocket(colour, 1);
        View().ResetColorBallPosition(colour);
        RunFrames(10);
        EXPECT_TRUE(Physics().GetBallByID(colour)->IsOnTable());
        EXPECT_TRUE(Ball(colour).Find("ball_shadow")->IsActiveInHierarchy());
        EXPECT_THAT(Ball(colour).Position(), IsAt(Physics().GetBallByID(colour)->Position()));
    }
    EXPECT_THAT(Ball(kYellow).Position(), IsAt(OnSpotOf(kYellow)));
    // Reds cover the green's and the brown's spots, which makes the blue's the next free one up.
    // The black has no higher spot to go to and ends 0.12 from its own, towards negative x.
    EXPECT_THAT(Ball(kGreen).Position(), IsAt(OnSpotOf(kBlue)));
    EXPECT_THAT(Ball(kBlack).Position(), IsAt(OnSpotOf(kBlack) - Vector3(0.12f, 0, 0)));

    // None of these is a colour, so the call must do nothing: ball 4, a red that was not laid out,
    // stays inactive.
    for (const int id : {-1, 0, 4, 17})
        View().ResetColorBallPosition(id);
    EXPECT_FALSE(Ball(4).IsActive());
}

TEST_F(SnookerTableView, TheCueBallTakesTheFirstFreePlaceInTheDOrOneBehindThem) {
    LayOut({{0, {1, 0}}, {1, {-1.29f, -0.25f}}});
    View().ResetWhiteBallPosition();
    EXPECT_THAT(Ball(0).Position(), IsAt(At(-1.15f, 0)));

    // Balls 1 to 6 now cover the places in the D, so the cue ball goes 0.12 behind the one at x =
    // -1.29, to -1.41.
    LayOut({{0, {1, 0}},
            {1, {-1.29f, -0.25f}},
            {2, {-1.15f, 0}},
            {3, {-1.15f, -0.25f}},
            {4, {-1.15f, -0.5f}},
            {5, {-1.022f, -0.08f}},
            {6, {-1.022f, -0.42f}}});
    View().ResetWhiteBallPosition();
    EXPECT_THAT(Ball(0).Position(), IsAt(At(-1.41f, -0.25f)));
}

} // namespace
} // namespace billiards::view_test
