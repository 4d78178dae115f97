/*
 * Checks how the match cameras change between the look view and the view behind the stick, and how
 * they zoom and fit the screen. A request starts a change, the listener hears of it on arrival,
 * and TakeCalls gives those reports in order. The top view is in use at first, where arrival takes
 * no time; in 3D, frames must run before it.
 */
#include "tests/match/view3d/ViewFixture.h"

namespace billiards::view_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableCameras : public ViewFixture {
protected:
    static constexpr Vector3 kLookView{-2.395f, 1.037f, 0};

    // The second place is the stick's, 0.11 behind the ball, and the direction between the two
    // sets the view.
    void BeginTurn(Vector3 aim) const { Cameras().PreShowWaitPlayerShoot(At(0, 0), At(0, 0) - aim * 0.11f); }
    static Node& Eye() { return Cameras().GetCurrentCamera()->GetNode(); }
};

TEST_F(TableCameras, TheTopViewArrivesAtOnceAndOnlyFromTheRightState) {
    Cameras().ViewToLookOnly(false, true);
    Cameras().TurnViewToLookOnly(true);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    BeginTurn(Vector3::Right());
    BeginTurn(Vector3::Right());
    Cameras().TurnViewToLookOnly(true);
    Cameras().ViewToLookOnly(true, false);
    EXPECT_THAT(TakeCalls(), ElementsAre("stick view", "look true", "look false"));
    EXPECT_TRUE(Cameras().IsCanStickMove());
}

TEST_F(TableCameras, A3DMoveTakesLongerTheFurtherItTurns) {
    Cameras().AutoChangeCameraType();
    // The look view already faces along heading 90, so these turns are 0, 90 and 180 degrees, and
    // each further quarter takes 0.15 seconds more.
    for (const auto& [yaw, seconds] : {std::pair{90.0f, 0.2}, {0.0f, 0.35}, {-90.0f, 0.5}}) {
        BeginTurn(Heading(yaw));
        EXPECT_FALSE(Cameras().IsCanStickMove());
        EXPECT_NEAR(SecondsToNextCall(), seconds, 0.018);
        EXPECT_THAT(TakeCalls(), ElementsAre("stick view"));
        EXPECT_TRUE(Cameras().IsCanStickMove());
        // 1.1547 back and 0.66667 up make a distance of 4/3, seen at 30 degrees.
        EXPECT_THAT(Eye().Position(), IsAt(At(0, 0) - Heading(yaw) * 1.1547f + Vector3::Up() * 0.66667f));

        Cameras().TurnViewToLookOnly(true);
        const Vector3 before = Eye().Position();
        RunFrames();
        EXPECT_LT(Distance(before, Eye().Position()), 0.25f);
        // One frame of the return has run already, and the tolerance is just over a frame.
        EXPECT_NEAR(SecondsToNextCall(), seconds - 1.0 / 60, 0.018);
        EXPECT_THAT(TakeCalls(), ElementsAre("look true"));
        EXPECT_THAT(Eye().Position(), IsAt(kLookView));
    }
}

TEST_F(TableCameras, AChangeToTheTopViewFinishesAMove) {
    Cameras().SetCameraType(CameraController::CT_3D);
    BeginTurn(Vector3::Forward());
    Cameras().SetCameraType(CameraController::CT_2D);
    Cameras().SetCameraType(CameraController::CT_3D);
    Cameras().TurnViewToLookOnly(true);
    Cameras().SetCameraType(CameraController::CT_2D);
    // Each switch to 2D completed the move under way, so this second must add no report.
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("stick view", "look true"));
    EXPECT_TRUE(IsShown("Top") && !IsShown("Free"));
}

TEST_F(TableCameras, TheZoomHasLimitsAndLastsOneTurn) {
    Cameras().SetCameraType(CameraController::CT_3D);
    const auto distanceAfterDrag = [&](float pixels) {
        Cameras().ViewToWaitPlayerShoot();
        Cameras().Change3DView(At(0, 0), At(-0.11f, 0), pixels);
        return Distance(Eye().Position(), At(0, 0));
    };
    EXPECT_NEAR(distanceAfterDrag(9000), 0.5f, 1e-4f);
    EXPECT_NEAR(distanceAfterDrag(-9000), 3, 1e-4f);
    // Ending the turn drops the zoom, so the next one starts from 4/3 again.
    Cameras().ViewToLookOnly(true, false);
    BeginTurn(Vector3::Right());
    EXPECT_NEAR(distanceAfterDrag(0), 4.0f / 3, 1e-4f);
}

TEST_F(TableCameras, BothTakeTheLetterboxAndTheAntiAliasing) {
    const auto cameras = Shown("3D_Root").GetComponentsInChildren<Camera>(true);
    ASSERT_EQ(cameras.size(), 2u);
    Cameras().AdaptScreen(true, 0.75f);
    Cameras().SetPostProcessingType(4);
    for (const Handle<Camera>& camera : cameras) {
        // The bars share what is left of the height: (1 - 0.75) / 2 = 0.125.
        EXPECT_EQ(camera->GetViewport(), Rect(0, 0.125f, 1, 0.75f));
        EXPECT_EQ(camera->GetPostAntiAliasing(), PostAntiAliasing::High);
    }
    Cameras().AdaptScreen(false, 0.9f);
    Cameras().SetPostProcessingType(5);
    EXPECT_EQ(cameras[0]->GetViewport(), Rect(0, 0, 1, 1));
    EXPECT_EQ(cameras[0]->GetPostAntiAliasing(), PostAntiAliasing::Off);
}

} // namespace
} // namespace billiards::view_test
