/*
 * Plays whole matches in both games and checks the 3D view against them: what the current camera
 * can see, where a potted ball ends up, and whether a shot works through the second camera. The
 * match fixture makes the moves; these tests read the scene's nodes in between and keep pictures
 * of the stages.
 */
#include "engine/render/Camera.h"
#include "match/view3d/CameraController.h"
#include "match/view3d/CommBall3D.h"
#include "match/view3d/Scene3D.h"
#include "match/view3d/Stick3D.h"
#include "tests/match/support/MatchFixture.h"

namespace billiards {
namespace {

class ViewInMatch : public MatchFixture, public testing::WithParamInterface<const char*> {
protected:
    ViewInMatch() : MatchFixture(GetParam()) { StartGame(Breaker::Player); }

    static CameraController& Cameras() { return *CameraController::Instance(); }
    // The distance test comes first because a point behind the camera can still project into the
    // picture's rectangle.
    static bool IsInSight(Vector3 point) {
        const Camera& camera = *Cameras().GetCurrentCamera();
        return camera.DistanceTo(point) > 0 && camera.PixelRect().Contains(camera.WorldToScreenPoint(point).XY());
    }
    static void ExpectAllPocketsInSight() {
        for (const PocketMeasures& pocket : Table().Measures().pockets)
            EXPECT_TRUE(IsInSight({pocket.centre.x, 0, pocket.centre.z}));
    }
    void Keep(std::string_view name) { KeepPicture(fmt::format("view_{}_{}", GetParam(), name)); }
};

TEST_P(ViewInMatch, APottedBallComesToRestInSightAndStaysThereThroughLaterShots) {
    ExpectAllPocketsInSight();
    RunSeconds(3);
    Keep("break");
    Pot(1);
    const CommBall3D& potted = *Scene3D::Instance()->GetTable()->GetBall(1);
    // The ball goes on rolling after the pot, so its place means nothing until then.
    Await("the ball's rest", [&] { return !potted.BPRolling; });
    const Vector3 slot = potted.GetNode().Position();
    EXPECT_LT(slot.x, -Table().Measures().boardMaxX);
    EXPECT_TRUE(IsInSight(slot));
    Keep("tray");

    // The pot may leave the turn with the player; a shot at ball 2 is then played before the
    // opponent's.
    if (IsOwnTurn())
        Hit(2);
    OpponentPlays({.firstHit = 2});
    EXPECT_TRUE(potted.GetNode().IsActiveInHierarchy());
    // Exact equality: later shots must not nudge the ball at all.
    EXPECT_EQ(potted.GetNode().Position(), slot);
}

TEST_P(ViewInMatch, AShotIsAimedAndPlayedThroughThe3DCamera) {
    Cameras().SetCameraType(CameraController::CT_3D);
    Scene3D::Instance()->GetTable()->GetStick()->ChangeStickByCameraType();
    EXPECT_FALSE(IsShown("Stick_2D"));
    RunSeconds(3);
    ExpectAllPocketsInSight();
    Keep("look");

    // Almost wholly vertical, 60 against 2, so the view changes while the aim hardly turns.
    Drag({640, 200}, {642, 260});
    EXPECT_TRUE(IsInSight(PositionOf(kCueBallId)));
    EXPECT_TRUE(IsInSight(PhysicsManager::Instance()->GetAimHitInfo().ptAimHitCenter));
    Keep("stick");

    const Vector3 before = PositionOf(kCueBallId);
    Shoot(0.8f);
    EXPECT_NE(PositionOf(kCueBallId), before);
    ExpectTableAsRefereed();
}

INSTANTIATE_TEST_SUITE_P(BothGames, ViewInMatch, testing::Values("eight-ball", "snooker"));

} // namespace
} // namespace billiards
