/*
 * Plays finger gestures on the controls of a shot: the power slider, the aiming wheel, the table,
 * the spin picker and the grip of the ball in hand. Each fixture builds just the templates its
 * tests touch. Results are read from the controls themselves and from what reached the bus, the
 * controller, the stick or the log, so a test can also show that a gesture had no effect.
 */
#include "eightball/protocol/EB_SendMsg.h"
#include "eightball/protocol/EB_TableItem.h"
#include "engine/render/Camera.h"
#include "match/panels/controls/BallMoveTouchLayer.h"
#include "match/panels/controls/BallSideLayer.h"
#include "match/panels/controls/PowerController.h"
#include "match/panels/controls/StickSmallController.h"
#include "match/panels/controls/StickTouchLayer.h"
#include "match/panels/hud/MainUI_Side.h"
#include "tests/match/panels/HudFixture.h"

namespace billiards::hud_test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// The members are initialised in this order, which matters: the table fills the canvas first, and
// the controls come after it and so lie on top and take their own touches.
struct ShotControls : HudFixture {
    Handle<Node> table = Build(R"({"name": "Table", "layer": 5, "anchor": "fill", "Image": {}})", canvas);
    Handle<StickTouchLayer> touchLayer = table->AddComponent<StickTouchLayer>();
    Handle<Node> controls = Instantiate("8ball_GameMain_UI", canvas)->Find("ShootControl");
    Handle<PowerController> slider = controls->Find("Power")->AddComponent<PowerController>();
    Handle<StickSmallController> wheel = controls->Find("MiaoZhunQi_mask")->AddComponent<StickSmallController>();

    ShotControls() { RunFrames(); }
    Vector2 WheelPoint(float up) { return Finger::PointOf(wheel->GetNode()) + Vector2(0, up); }
    float StripOffset() { return Shown("scale_0").LocalPosition().y; }
};

TEST_F(ShotControls, ThePlaceOfTheReleaseIsThePowerAndATinyOneCancels) {
    Press(PowerPoint(0.5f));
    EXPECT_NEAR(slider->PowerPercent(), 0.5f, 1e-4);
    // The finger's place is clamped to 0 to 1, so 1.2 reads as 1 and -0.2 as 0. The last step
    // leaves the finger at 0.031 for the release below.
    for (const auto& [finger, power] : {std::pair(0.503f, 0.503f), {1.2f, 1.0f}, {-0.2f, 0.0f}, {0.031f, 0.031f}}) {
        MoveTo(PowerPoint(finger));
        EXPECT_NEAR(slider->PowerPercent(), power, 1e-4);
    }
    EXPECT_NEAR(LocalPointToScreenPoint(Shown("Tip"), {}).y, PowerPoint(0.031f).y, 0.1) << "the cue is at the finger";
    Release();
    EXPECT_EQ(slider->PowerPercent(), 0);
    EXPECT_EQ(Shown("jindu_position").LocalPosition().y, 6);

    // This tap leaves no shot while the release at 0.031 did, so the limit for cancelling lies
    // between the two.
    Tap(PowerPoint(0.029f));
    Tap(PowerPoint(1));
    EXPECT_THAT(bus->shots, ElementsAre(FloatNear(0.031f, 1e-4f), FloatNear(1, 1e-4f)));
}

TEST_F(ShotControls, APressDoesNotSurviveTheEndOfItsTurn) {
    Press(PowerPoint(0.8f));
    // Switching the controls off and on again drops the press, so the finger that is still down
    // moves nothing and its release shoots nothing.
    controls->SetActive(false);
    controls->SetActive(true);
    MoveTo(PowerPoint(0.9f));
    EXPECT_EQ(slider->PowerPercent(), 0);
    Release();
    EXPECT_THAT(bus->shots, IsEmpty());
}

TEST_F(ShotControls, HidingTheWindowEndsAPullWithoutAShotAndTheNextPullShoots) {
    Press(PowerPoint(0.8f));
    app.SetMinimised(true);
    EXPECT_EQ(slider->PowerPercent(), 0) << "the knob is back at rest";
    Release();
    app.SetMinimised(false);
    EXPECT_THAT(bus->shots, IsEmpty());

    // The shot takes the place of the release, 0.6, and not the length of the pull, 0.4.
    Drag(PowerPoint(0.2f), PowerPoint(0.6f));
    EXPECT_THAT(bus->shots, ElementsAre(FloatNear(0.6f, 1e-4f)));
}

TEST_F(ShotControls, TheGuideDecidesOnPressesAndItsShotsBypassTheBus) {
    wheel->Set3DStick(&stick);
    Guide guide;
    Drag(PowerPoint(0.2f), PowerPoint(0.8f));
    Drag(WheelPoint(0), WheelPoint(100));
    // A refused press on the slider ends there, with no event for the release, while the wheel
    // reports its release all the same.
    EXPECT_THAT(guide.events, ElementsAre("power pointer_down", "wheel pointer_down", "wheel pointer_up"));
    EXPECT_EQ(stick.angle, 0);

    guide.accepts = true;
    // An accepted tap goes straight to the controller, even at 0.01, which is below the limit for
    // cancelling. The second press is accepted but its release is refused, so it adds no shot.
    Tap(PowerPoint(0.01f));
    Press(PowerPoint(0.6f));
    guide.accepts = false;
    Release();
    EXPECT_THAT(controller.calls, ElementsAre("shoot 0.01"));
    EXPECT_THAT(bus->shots, IsEmpty());
}

TEST_F(ShotControls, TheWheelTurnsTwoDegreesAScreenFromTheFirstPixelAndWraps) {
    wheel->Set3DStick(&stick);
    Press(WheelPoint(0));
    // A full screen of 720 pixels turns the stick by 2 degrees, so 332 pixels up give about -0.92.
    // The strip repeats after 332: an offset of 332 still stands, 340 becomes 8 and -10 becomes
    // 322.
    for (const auto& [up, offset] : {std::pair(1.0f, 1.0f), {332, 332}, {340, 8}, {-10, 322}}) {
        MoveTo(WheelPoint(up));
        EXPECT_NEAR(stick.angle, -2 * up / 720, 1e-5);
        EXPECT_NEAR(StripOffset(), offset, 1e-2);
        EXPECT_NEAR(Shown("scale_1").LocalPosition().y, offset - 332, 1e-2);
    }
}

TEST_F(ShotControls, TheWheelTicksAtOnceThenByDistanceAndOnReversalEvenWithoutAStick) {
    Press(WheelPoint(0));
    // The first move ticks at once, the next tick comes at 24 but not yet at 23, and turning back
    // from 30 to 29 ticks after a single pixel.
    for (const auto& [up, ticks] : {std::pair(2.0f, 1), {23, 0}, {24, 1}, {30, 0}, {29, 1}}) {
        MoveTo(WheelPoint(up));
        EXPECT_EQ(TakeSounds(), ticks) << up;
    }
    EXPECT_EQ(StripOffset(), 0);
}

TEST_F(ShotControls, TheTableReachesTheStickOnlyWhileItHasOneAndNeverThroughAControl) {
    Tap(Vector2(600, 300));
    touchLayer->Set3DStick(&stick);
    Tap(WheelPoint(0));
    Tap(PowerPoint(0));
    // Covers three taps: one on the table before it had a stick, and one on each control after.
    EXPECT_THAT(stick.touches, IsEmpty());
    Tap(Vector2(600, 300));
    Press({600, 300});
    MoveTo({650, 300});
    EXPECT_THAT(stick.touches, ElementsAre("down", "up", "click", "down", "drag"));
}

struct SpinSelector : HudFixture {
    Handle<Node> button = Instantiate("8ball_GameMain_UI", canvas)->Find("ShootControl/Btn_SetBallSide");
    Handle<BallSideLayer> layer = Instantiate("8ball_SetBallSide_Layer", canvas)->AddComponent<BallSideLayer>();

    void Open() {
        layer->Show();
        RunSeconds(0.3);
    }
    // Measured from the middle of a 1280 by 720 screen, where the ball is.
    static Vector2 At(float x, float y) { return Vector2(640 + x, 360 + y); }
    static Vector3 Marker() { return Shown("StickRoot").LocalPosition(); }
};

TEST_F(SpinSelector, ATapOnTheBallPlacesThePointAndATapBesideItCloses) {
    struct Case {
        Vector2 tap;
        float radius;
        float angle;
    };
    EXPECT_FALSE(layer->IsShown());
    Open();
    // The radius is the distance over 245.7: 105 gives 0.4274, while 209 would give 0.85 and is
    // held at 0.6. The last tap lies 254.6 away, outside the ball but near it, and leaves the
    // point of the tap before.
    for (const Case& c : {Case{{0, 0}, 0, 0},
                          {{0, 105}, 0.4274f, 90},
                          {{-209, 0}, 0.6f, 180},
                          {{0, -150}, 0.6f, -90},
                          {{180, 180}, 0.6f, -90}}) {
        Tap(At(c.tap.x, c.tap.y));
        EXPECT_NEAR(layer->SideRadiusPercent(), c.radius, 1e-4);
        // At radius 0 the angle means nothing. DeltaAngle makes 180 and -180 count as equal.
        if (c.radius > 0) {
            EXPECT_NEAR(DeltaAngle(layer->SideAngle(), c.angle), 0, 0.05);
        }
    }
    Tap(At(-60, 80));
    EXPECT_LT(Distance(Marker(), {-60, 80, 0}), 0.1);

    button->AddComponent<MainUI_Side>();
    Tap(At(400, 0));
    EXPECT_FALSE(layer->IsShown());
    // Closing the picker passes the point on to the button at the smaller scale, here about (-8.5,
    // 11.4).
    EXPECT_LT(Distance(Shown("ImgRedPoint").LocalPosition(), Vector3(-60, 80, 0) * (35 / 245.7f)), 0.05);
}

TEST_F(SpinSelector, ADragFromAnywhereMovesThePointWithinItsLimitAndSnapsOnTheWayIn) {
    Open();
    Press(At(400, 0));
    MoveTo(At(408, 0));
    EXPECT_EQ(layer->SideRadiusPercent(), 0);
    // The way counts from the press at 400, not from 408 where the point was still at rest: 63
    // pixels give 0.3.
    MoveTo(At(463, 0));
    EXPECT_NEAR(layer->SideRadiusPercent(), 0.3f, 1e-4) << "the first eight pixels were kept";
    MoveTo(At(408, 0));
    // If the eight pixels left from the press still counted sideways, the angle would be about 83
    // degrees instead of 90.
    MoveTo(At(408, 63));
    EXPECT_NEAR(layer->SideAngle(), 90, 0.05) << "it snapped to the centre";
    Release();
    // A drag that began beside the ball does not close the picker, though a tap there does.
    EXPECT_TRUE(layer->IsShown());

    Drag(At(0, 0), At(0, -300));
    EXPECT_FLOAT_EQ(layer->SideRadiusPercent(), 0.6f);
    EXPECT_NEAR(layer->SideAngle(), -90, 0.05);
}

TEST_F(SpinSelector, AReplayWaitsGlidesAndReportsItsEndWhateverIsTouched) {
    // A spin this small is not worth a replay, so nothing opens and the call returns false.
    layer->SetSide(0.05f, 0);
    EXPECT_FALSE(layer->ShowSyncByNet());
    EXPECT_FALSE(layer->IsShown());

    layer->SetSide(0.3f, 90);
    const double start = Clock::Time();
    ASSERT_TRUE(layer->ShowSyncByNet());
    RunSeconds(0.18);
    EXPECT_EQ(Marker().y, 0);
    Tap(At(100, 0));
    Tap(At(400, 0));
    Drag(At(400, 0), At(300, 0), 0.05f);
    // The touches above take time of their own, so the wait aims at a moment on the clock. By then
    // the marker has reached 0.3 * 245.7 = 73.71.
    ASSERT_TRUE(RunUntil([&] { return Clock::Time() > start + 0.52; }));
    EXPECT_LT(Distance(Marker(), {0, 73.71f, 0}), 0.01);
    EXPECT_THAT(controller.calls, IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return !layer->IsShown(); }));
    EXPECT_NEAR(Clock::Time() - start, 0.9, 0.02);
    EXPECT_THAT(controller.calls, ElementsAre("spin shown"));
}

struct TopCamera final : Component, ICameraView {
    Handle<Camera> GetCurrentCamera() const override { return GetNode().GetComponent<Camera>(); }
    bool IsUse3DCamera() const override { return is3D; }
    bool IsCanStickMove() const override { return true; }
    void ViewToLookOnly(bool, bool) override {}
    void TurnViewToLookOnly(bool) override {}
    void PreShowWaitPlayerShoot(Vector3, Vector3) override {}

    bool is3D = false;
};

struct BallInHand : HudFixture {
    Handle<TopCamera> camera = Build(R"({"position": [0, 5, 0], "rotation": [90, 0, 0],
        "Camera": {"orthographic": true, "orthographicSize": 3.6, "layers": [0]}})")
                                   ->AddComponent<TopCamera>();
    Handle<BallMoveTouchLayer> grip =
        Instantiate("8ball_BallMove", canvas)->Child(0)->AddComponent<BallMoveTouchLayer>();
    // Where the camera shows the ball: at 100 pixels a metre, x = -1 and z = 0.5 lie 100 left of
    // and 50 above the screen's middle.
    const Vector2 start{540, 410};

    BallInHand() {
        SeatPlayers<EB_TableItem>();
        EB_SendMsg::GetInstance();
        controller.ball->SetPosition({-1, 0, 0.5f});
        RunFrames();
        grip->SetTargetBall(controller.ball);
    }
    float GripDistanceFrom(Vector2 point) { return Distance(Finger::PointOf(Shown("BallMoveTouchPanel")), point); }
    // Reads the whole log, so reports add up over all the moves of a test.
    Lines Reports() {
        Lines reports;
        for (const LogEntry& entry : log.Entries())
            if (entry.message.starts_with("SendMoveWhiteBallInfo"))
                reports.push_back(entry.message);
        return reports;
    }
};

TEST_F(BallInHand, TheBallStaysUnderTheFingerAndOnlyAnAcceptedPlaceIsReported) {
    EXPECT_LT(GripDistanceFrom(start), 0.1);
    Press(start);
    // This puts the ball at x = 2.6, beyond the controller's limit of 2.
    MoveTo({900, 300});
    EXPECT_TRUE(IsShown("ImgPosIllegal"));
    Release();
    EXPECT_LT(GripDistanceFrom(start), 0.1);
    EXPECT_FALSE(IsShown("ImgPosIllegal"));
    EXPECT_THAT(Reports(), IsEmpty());

    Press(start);
    // The first step shows that a single pixel already moves the ball. The way then crosses the
    // forbidden side and ends at x = 0.6, which is accepted.
    for (const Vector2 point : {start + Vector2(1, 0), Vector2(900, 300), Vector2(700, 300)}) {
        MoveTo(point);
        EXPECT_LT(GripDistanceFrom(point), 0.1);
    }
    EXPECT_FALSE(IsShown("ImgPosIllegal"));
    Release();
    EXPECT_THAT(Reports(), ElementsAre(testing::HasSubstr("[2]")));
    EXPECT_THAT(controller.calls, ElementsAre("lift", "drop", "lift", "drop"));
}

TEST_F(BallInHand, AMoveThatIsCutShortReportsNothing) {
    Press(start);
    MoveTo({700, 300});
    // The place at x = 0.6 would be accepted, so the ball returns because the move was cut short.
    // The later move and release find no grip to act on.
    grip->CheckPosWhenTimeOut();
    MoveTo({720, 300});
    Release();
    EXPECT_LT(GripDistanceFrom(start), 0.1);

    Press(start);
    MoveTo({700, 300});
    app.SetMinimised(true);
    EXPECT_LT(GripDistanceFrom(start), 0.1) << "hiding the window";
    app.SetMinimised(false);

    Press(start);
    grip->SetTargetBall(nullptr);
    Release();
    EXPECT_FALSE(IsShown("BallMoveTouchPanel"));

    camera->is3D = true;
    grip->SetTargetBall(controller.ball);
    Drag(start, {700, 300});
    // The timeout and the hidden window each end their move with a drop. Taking the ball away
    // leaves a lift without one, and under a 3D camera the drag does not even lift.
    EXPECT_THAT(controller.calls, ElementsAre("lift", "drop", "lift", "drop", "lift"));
    EXPECT_THAT(Reports(), IsEmpty());
}

} // namespace
} // namespace billiards::hud_test
