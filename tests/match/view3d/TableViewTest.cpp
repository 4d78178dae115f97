/*
 * Checks how the pool table shows potted balls, shadows and glows. SetBallIntoPocket makes a ball
 * roll into the tray over several frames, while PutBallInTray sets it down in its slot without a
 * sound. Both fill the slots in turn, and a new game empties them. The places are compared with
 * Slot, in which neighbours lie one ball's width apart.
 */
#include "tests/match/view3d/ViewFixture.h"

namespace billiards::view_test {
namespace {

class PoolTableView : public ViewFixture {
protected:
    Vector3 Slot(int index) const { return {-1.2046f, -0.141f, -0.5891f + 2 * radius * static_cast<float>(index)}; }
    static bool IsRolling(int id) { return Table().GetBall(id)->BPRolling; }
};

TEST_F(PoolTableView, BallsOfOneShotFileIntoTheTrayWithoutAJumpOrATouch) {
    const std::array potted{5, 12, 2};
    for (int order = 1; const int id : potted)
        Table().SetBallIntoPocket(id, true, order++);

    std::vector<int> clicks;
    for (int frame = 0; frame < 600 && IsRolling(potted.back()); ++frame) {
        const Vector3 before = Ball(12).Position();
        RunFrames();
        // At 60 frames a second this allows 8 radii a second, with a little room for rounding.
        ASSERT_LT(Distance(before, Ball(12).Position()), 8.01f * radius / 60);
        ASSERT_GT(Distance(Ball(5).Position(), Ball(12).Position()), 1.99f * radius);
        if (TakeSounds() > 0)
            clicks.push_back(frame);
    }
    EXPECT_EQ(clicks.size(), 2u) << "the first ball meets none";
    for (int index = 0; const int id : potted) {
        EXPECT_THAT(Ball(id).Position(), IsAt(Slot(index++)));
        EXPECT_FALSE(Ball(id).Find("ball_shadow")->IsActive());
    }
}

TEST_F(PoolTableView, ABallRollsWithoutSlippingAndLongFramesDoNotOvershoot) {
    Table().SetBallIntoPocket(1, true, 1);
    RunSeconds(1);
    const Vector3 touching = Ball(1).InverseTransformPoint(Ball(1).Position() - Vector3::Up() * radius);
    const Vector3 before = Ball(1).TransformPoint(touching);
    RunFrames();
    // The lowest point of a rolling ball is at rest for an instant, so over one frame it hardly
    // shifts sideways. Its height is left out, as it does lift.
    EXPECT_LT(Distance(before.XZ(), Ball(1).TransformPoint(touching).XZ()), 1e-4f);

    Table().SetBallIntoPocket(2, true, 2);
    for (int frame = 0; frame < 20; ++frame) {
        // Each step lasts a whole second, long enough to carry the ball past its slot if the move
        // were not cut short.
        world.Step(1);
        ASSERT_GE(Ball(2).Position().x, Slot(1).x - 1e-5f);
    }
    EXPECT_THAT(Ball(2).Position(), IsAt(Slot(1)));
}

TEST_F(PoolTableView, TheTrayTakesEachObjectBallOnceUntilTheNextGame) {
    // The cue ball, ids without a ball and the second 9 take no slot.
    for (const int id : {0, -1, 16, 9, 9, 4})
        Scene3D::Instance()->PutBallInTray(id);
    RunFrames();
    EXPECT_THAT(Ball(9).Position(), IsAt(Slot(0)));
    EXPECT_THAT(Ball(4).Position(), IsAt(Slot(1)));
    EXPECT_EQ(TakeSounds(), 0);
    EXPECT_FALSE(Table().GetBall(16) || Table().GetBall(-1));

    Table().SetBallIntoPocket(7, true, 3);
    // Ball 7 is still on its way when the game ends, and the new game must not let that roll go
    // on.
    Scene3D::Instance()->OneGameEnd();
    EXPECT_FALSE(IsShown("ball_7") || IsShown("URP_Light"));
    Physics().OneGameRestart();
    Table().OneGameStart();
    RunFrames(5);
    EXPECT_THAT(Ball(7).Position(), IsAt(Physics().GetBallByID(7)->Position()));
    EXPECT_TRUE(IsShown("ball_7/ball_shadow"));
    Scene3D::Instance()->PutBallInTray(4);
    EXPECT_THAT(Ball(4).Position(), IsAt(Slot(0)));
}

TEST_F(PoolTableView, ShadowAndGlowLieFlatAndOnlyBallsInPlayGlow) {
    Physics().GetBallByID(2)->TakeOffTable();
    Scene3D::Instance()->PutBallInTray(2);
    for (const int id : {0, 1, 2, 3, 16})
        Table().SetBallCanShooted(id);
    Ball(1).SetEulerAngles({70, 20, 130});
    RunFrames();
    EXPECT_THAT(Shown("ball_1/ball_shadow").Position(), IsAt(Ball(1).Position().WithY(0.001f)));
    EXPECT_THAT(Shown("ball_1/ball_shadow").Up(), IsAt(Vector3::Up()));
    EXPECT_THAT(Shown("ball_1/eff_light").Forward(), IsAt(-Vector3::Up()));
    // Ball 0 is the cue ball and ball 2 is off the table, so neither may glow.
    EXPECT_FALSE(IsShown("ball_0/eff_light") || IsShown("ball_2/eff_light"));

    Ball(3).SetActive(false);
    Ball(3).SetActive(true);
    EXPECT_FALSE(IsShown("ball_3/eff_light"));
    Table().ClearAllBallLightEff();
    EXPECT_FALSE(IsShown("ball_1/eff_light"));
}

} // namespace
} // namespace billiards::view_test
