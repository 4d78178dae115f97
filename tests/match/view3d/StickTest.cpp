/*
 * Checks how the stick is aimed by touch, how it strikes, and how aims travel to and from the
 * opponent. Sweep and Touch feed the stick the pointer events that a finger would cause, and
 * AimDirection shows the outcome. For aims that go out, a recorder takes the place of the server
 * behind a dispatcher, whose key must match the default key of the sender. Much of the behaviour
 * takes time, so frames have to run before a report can be expected.
 */
#include "engine/platform/Preferences.h"
#include "foundation/dispatch/IVirtualServer.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "lobby/kit/BLD_SetLayer.h"
#include "tests/match/view3d/ViewFixture.h"

namespace billiards::view_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A server that keeps the aims that it is sent.
struct AimRecorder final : Component, IVirtualServer {
    void HandleNetMsg(int type, ByteView message) override {
        if (type == MatchMessage::kMoveStick) {
            const auto direction = XConvert::ToObject<MoveStickInfoDef>(message).f2StickDir;
            aims.push_back(Vector3(direction[0], 0, direction[1]).Normalized());
        }
    }
    void RegisterQueueData(MsgQueue, MsgQueue, StatusQueue) override {}

    std::vector<Vector3> aims;
};

class Stick3DTest : public ViewFixture {
protected:
    Stick3DTest() {
        // Ball 3 lies 0.5 from the cue ball, so aiming at its centre gives (0.4, 0.3) / 0.5 =
        // (0.8, 0.6).
        LayOut({{0, {0, 0}}, {3, {0.4f, 0.3f}}});
        AimAlong(Vector3::Forward());
    }

    static Vector2 OnScreen(Vector3 point) { return Cameras().GetCurrentCamera()->WorldToScreenPoint(point).XY(); }
    // A click follows even after a drag, so the stick itself has to tell the two apart.
    static void Sweep(Vector2 from, Vector2 to) {
        Cue().EventTrigger_OnPointerDown({.position = from});
        Cue().EventTrigger_OnDrag({.position = to, .delta = to - from});
        Cue().EventTrigger_OnPointerUp({.position = to});
        Cue().EventTrigger_OnPointerClick({.position = to});
    }
    static void Touch(Vector3 point) {
        const PointerEventData event{.position = OnScreen(point)};
        Cue().EventTrigger_OnPointerDown(event);
        Cue().EventTrigger_OnPointerUp(event);
        Cue().EventTrigger_OnPointerClick(event);
    }
};

TEST_F(Stick3DTest, TurnsWithTheFingerByItsSensitivity) {
    // A quarter turn clockwise, which ends on a ball: a drag is no tap.
    const Vector2 from = OnScreen(At(-0.3f, 0.4f));
    const Vector2 to = OnScreen(At(0.4f, 0.3f));
    // A setting of 1 turns the stick by half the finger's angle. The other two lie beyond the
    // limits, which give the full angle and a quarter of it.
    for (const auto& [setting, degrees] : {std::pair{1.0f, 45.0f}, {9.0f, 90.0f}, {0.1f, 22.5f}}) {
        Preferences::SetFloat(BLD_SetLayer::SAVE_KEY_SENSITIVITAS, setting);
        AimAlong(Vector3::Forward());
        Sweep(from, to);
        EXPECT_THAT(AimDirection(), IsAt(Heading(degrees))) << setting;
    }
}

TEST_F(Stick3DTest, ATapAimsAtTheCentreOfABallNearIt) {
    // The limit lies between 1.8 and 2.2 radii from the ball's centre, and this touch is just
    // outside.
    Touch(At(0.4f + 2.2f * radius, 0.3f));
    EXPECT_THAT(AimDirection(), IsAt(Vector3::Forward()));
    Touch(At(0.4f + 1.8f * radius, 0.3f));
    EXPECT_THAT(AimDirection(), IsAt({0.8f, 0, 0.6f}));
}

TEST_F(Stick3DTest, TheGuideMayRefuseATouch) {
    hud_test::Guide guide;
    Sweep({100, 100}, {900, 100});
    Touch(At(0.4f, 0.3f));
    EXPECT_THAT(AimDirection(), IsAt(Vector3::Forward()));

    guide.accepts = true;
    guide.events.clear();
    Touch(At(0.4f, 0.3f));
    EXPECT_THAT(AimDirection(), IsAt({0.8f, 0, 0.6f}));
    EXPECT_THAT(guide.events, ElementsAre("stick pointer_down", "stick pointer_up", "stick pointer_click"));
}

TEST_F(Stick3DTest, In3DItWaitsForTheCameraThenTurnsByThePixelAndPicksByRay) {
    Cameras().SetCameraType(CameraController::CT_3D);
    Cameras().PreShowWaitPlayerShoot(At(0, 0), Cue().Position());
    Sweep({600, 300}, {680, 300});
    EXPECT_THAT(AimDirection(), IsAt(Vector3::Forward()));

    // Runs the frames until the camera has arrived; the sweep before was ignored for want of that.
    // Now 80 pixels turn the stick by 40 degrees, half a degree each.
    SecondsToNextCall();
    Sweep({600, 300}, {680, 300});
    EXPECT_THAT(AimDirection(), IsAt(Heading(40)));
    EXPECT_THAT(Cameras().GetCurrentCamera()->GetNode().Forward().WithY(0).Normalized(), IsAt(Heading(40)));
    Touch(At(0.41f, 0.3f));
    EXPECT_THAT(AimDirection(), IsAt({0.8f, 0, 0.6f}));
}

TEST_F(Stick3DTest, TheStrokeGrowsAndQuickensWithPower) {
    struct Stroke {
        float power, farthest, seconds;
        const char* call;
    };
    // Power is held between 0 and 1, so -1 and 3 act as the weakest and the strongest stroke.
    for (const Stroke& stroke : {Stroke{-1, 0.11f, 0.36f, "strike 0"}, Stroke{3, 0.41f, 0.19f, "strike 1"}}) {
        AimAlong(Vector3::Right());
        Cue().SetPowerPercent(stroke.power);
        Scene3D::Instance()->BeginShoot();
        float farthest = 0;
        const double start = Clock::Time();
        ASSERT_TRUE(RunUntil([&] {
            // The stick aims along x from a ball at the origin, so its pull back is the negative
            // x.
            farthest = std::max(farthest, -Cue().Position().x);
            return !listener.calls.empty();
        }));
        EXPECT_NEAR(Clock::Time() - start, stroke.seconds, 0.035);
        EXPECT_NEAR(farthest, stroke.farthest, 1e-4);
        EXPECT_FALSE(IsShown("StickNode"));

        // The stick is hidden after its strike, so a second stroke must not begin.
        Scene3D::Instance()->BeginShoot();
        RunSeconds(1);
        EXPECT_THAT(TakeCalls(), ElementsAre(stroke.call));
    }
}

TEST_F(Stick3DTest, ARelayedAimTurnsTheShortWayAndReportsOnce) {
    AimAlong(Heading(-170));
    // The short way from -170 to 170 is 20 degrees through 180, which is where half the time has
    // to leave it.
    ASSERT_TRUE(Cue().SetAimDir(Heading(170), true, true));
    RunFrames(15);
    EXPECT_THAT(AimDirection(), IsAt(Heading(180)));
    EXPECT_NEAR(SecondsToNextCall(), 0.25, 0.02);
    EXPECT_THAT(AimDirection(), IsAt(Heading(170)));

    EXPECT_FALSE(Cue().SetAimDir(Heading(170), true, false));
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("turned true"));
}

TEST_F(Stick3DTest, ARelayedAimThatCouldNeverReportDoesNotBegin) {
    EXPECT_FALSE(Cue().SetAimDir({NAN, 0, 1}, true, false));
    Cue().NeedSendStickPos = true;
    EXPECT_FALSE(Cue().SetAimDir(Vector3::Right(), true, false));
    EXPECT_THAT(AimDirection(), IsAt(Vector3::Forward()));

    Cue().NeedSendStickPos = false;
    Cue().BeginShoot();
    EXPECT_FALSE(Cue().SetAimDir(Vector3::Right(), true, false));
    // Hiding the stick also drops the stroke begun above, or a strike would be reported later.
    Cue().Hide();
    EXPECT_FALSE(Cue().SetAimDir(Vector3::Right(), true, false));
    Cue().ShowWaitPlayerShoot();
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Stick3DTest, TheOwnAimIsSentTwiceASecondWhileItChanges) {
    const Handle<Node> link = Node::Create("Link");
    const Handle<AimRecorder> server = link->AddComponent<AimRecorder>();
    const Handle<SimpleMsgDispatch> dispatch = link->AddComponent<SimpleMsgDispatch>();
    dispatch->Init({.m_type = DispathcerType::SINGLE, .m_dispatcherKey = "aim", .m_virtualServer = server});
    dispatch->StartAction(false);
    EB_SendMsg::GetInstance()->SetDefaultSendMsgKey("aim");

    Cue().ForceSendMoveInfo();
    RunSeconds(1);
    EXPECT_THAT(server->aims, IsEmpty()) << "on the opponent's turn";

    Cue().NeedSendStickPos = true;
    RunSeconds(2.1);
    // The aim is the same for over two seconds, so it goes out just once.
    EXPECT_THAT(server->aims, ElementsAre(IsAt(Vector3::Forward())));
    for (int frame = 0; frame < 60; ++frame) {
        Cue().MoveByAngle(1, 0);
        RunFrames();
    }
    EXPECT_EQ(server->aims.size(), 3u);
    // Two more follow: the aim on which the turn came to rest, and the one that is forced although
    // nothing changed.
    RunSeconds(2);
    Cue().ForceSendMoveInfo();
    EXPECT_EQ(server->aims.size(), 5u);
    EXPECT_THAT(server->aims.back(), IsAt(Heading(60)));
    DispatcherUtil::DestoryAllDispatcher();
}

} // namespace
} // namespace billiards::view_test
