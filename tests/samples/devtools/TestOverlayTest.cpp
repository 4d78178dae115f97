/*
 * Starts matches with the test overlay on screen, presses its buttons and checks the new labels
 * against what changed in the scene, the preferences and the messages sent. OverlayFixture brings
 * a game to the player's own break and opens the row of buttons; the fixtures derived from it
 * choose eight-ball or snooker. The configuration named in the login decides whether the overlay
 * exists at all, so a release game serves to prove its absence. The frame counter is tested alone,
 * with times given by hand.
 */
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "lobby/wire/TableMessages.h"
#include "match/view3d/CameraController.h"
#include "physics/driver/DrawTestTrace.h"
#include "samples/devtools/DebugConsole.h"
#include "samples/devtools/TestScript.h"
#include "shell/scene/UIRoot.h"
#include "snooker/protocol/wire/SNK_Messages.h"
#include "tests/match/support/MatchFixture.h"

#include <filesystem>

namespace billiards::samples {
namespace {

using testing::HasSubstr;
using testing::Not;

class OverlayFixture : public MatchFixture {
protected:
    using MatchFixture::MatchFixture;

    /// Runs until it is the player's break, with the overlay's buttons out.
    void StartTestGame(const std::string& configuration = "test") {
        KinetUserLoginDataDef login = PlayerLogin();
        // "test" brings the overlay and its log console, "release" leaves both out.
        login.szUseSection = configuration;
        LaunchPlayer(login);
        Preferences::SetInt("mode", 3);
        // The instance is asked for first, since the table may not exist yet while this waits.
        Await(
            "a seat", [] { return MatchTableItem::Instance() && State().GetTablePlayerNum() > 0; }, 120);
        SeatOpponent();
        Await("the break", IsOwnTurn);
        // A release game has no overlay, and so no button to tap.
        if (TestScript::IsHaveInstance())
            Tap("Btn_TestInfo");
    }

    static std::string TextAt(std::string_view path) { return Shown(path).GetComponent<Text>()->GetText(); }
    /// Taps a button and gives its new label.
    std::string Press(const std::string& button) {
        Tap(button);
        return TextAt(button + "/Text");
    }
    // Adds up the dots of every trace in the world, so 0 means that none is drawn for any ball.
    int TraceDots() const {
        int dots = 0;
        for (const Handle<DrawTestTrace>& trace : world.FindComponents<DrawTestTrace>())
            dots += trace->TracePosCount();
        return dots;
    }
};

struct EightBallOverlay : OverlayFixture {
    EightBallOverlay() : OverlayFixture("eight-ball") {}
};

struct SnookerPanels : OverlayFixture {
    static constexpr int kBlue = 14;
    static constexpr int kPink = 15;
    static constexpr int kBlack = 16;

    SnookerPanels() : OverlayFixture("snooker") {}
    // The spots are stored from the first colour's id on, so only a colour's id may be passed; a
    // smaller one would index before the table's start.
    static TablePoint SpotOf(int colour) { return kColourSpots[colour - kFirstColourId]; }
};

TEST(FrameRateWindow, ClosesOnItsLastTickAndRoundsDown) {
    FrameRateWindow window(1'000'000);
    window.Restart(500);
    // One tick short of the window's length: the frame is counted, but the window stays open and
    // the rate is still 0.
    window.CountFrame(500 + 999'999);
    EXPECT_EQ(window.FramesPerSecond(), 0);
    // The second frame closes the window: 2 frames in 1,000,000 ticks give 20, so a second has
    // 10,000,000 ticks.
    window.CountFrame(500 + 1'000'000);
    EXPECT_EQ(window.FramesPerSecond(), 20);
    // The new window began at the last close and holds 1 frame in 1,500,000 ticks: 6.67, cut to 6.
    window.CountFrame(500 + 2'500'000);
    EXPECT_EQ(window.FramesPerSecond(), 6);
}

TEST_F(EightBallOverlay, ShowsTheTracesAndStatisticsOfAShot) {
    StartTestGame();
    UntilNextTurn([&] { PullAndRelease(1); });
    EXPECT_THAT(TextAt("TestInfo/ShootInfo"), HasSubstr("totle:"));
    EXPECT_EQ(TraceDots(), 0);

    EXPECT_EQ(Press("Btn_TestType"), "球滚动轨迹\n简化");
    // The button goes round three views: simple, detailed and the default without dots. The shot
    // is over by now, so its traces must have been kept for drawing them afterwards.
    const int sentDots = TraceDots();
    EXPECT_GT(sentDots, 0);
    EXPECT_EQ(Press("Btn_TestType"), "球滚动轨迹\n详细");
    EXPECT_GT(TraceDots(), sentDots);
    KeepPicture("overlay-traces");
    EXPECT_EQ(Press("Btn_TestType"), "球滚动轨迹\n默认");
    EXPECT_EQ(TraceDots(), 0);

    const std::string file(AsText(ReadFile(DebugConsole::LogFilePath()).value()));
    EXPECT_THAT(file, HasSubstr("shot info"));
    // The log is meant to be read by others than the player, so the shot's data goes in but the
    // login token must not.
    EXPECT_THAT(file, Not(HasSubstr(PlayerLogin().szUserToken)));
}

TEST_F(EightBallOverlay, SwitchesTheAimLineAndTheDrawing) {
    StartTestGame();
    // The lines are stretched along z, so the sum of the children's z scales stands for their
    // total length.
    const auto aimLineLengths = [&] {
        float total = 0;
        for (const Handle<Node>& marker : world.FindComponent<Aim3D>()->GetNode().Children())
            total += marker->WorldScale().z;
        return total;
    };
    // The aim is set before the first measurement and not touched again, so the setting alone can
    // change the lengths.
    AimAtBall(1);
    const float shortLines = aimLineLengths();
    EXPECT_EQ(Press("Btn_AimLine"), "瞄准线\n长");
    // The long setting adds 3 to each of two lines.
    EXPECT_NEAR(aimLineLengths(), shortLines + 2 * 3, 1e-3);
    KeepPicture("overlay-long-aim");

    const Handle<Camera> camera = CameraController::Instance()->GetCurrentCamera();
    EXPECT_EQ(Press("Btn_Post"), "后处理\nFXAA");
    EXPECT_EQ(camera->GetPostAntiAliasing(), PostAntiAliasing::Fast);
    // Three grades of SMAA follow FXAA, and the last label, "none", has to leave the camera's
    // smoothing off.
    for (const char* mode : {"SMAA-LOW", "SMAA-MID", "SMAA-HIGH", "无"})
        EXPECT_EQ(Press("Btn_Post"), fmt::format("后处理\n{}", mode));
    EXPECT_EQ(camera->GetPostAntiAliasing(), PostAntiAliasing::Off);

    const std::string firstQuality = TextAt("Btn_Quality/Text");
    // The label may match the first one at the fourth press and not before, so the round has
    // exactly four qualities.
    for (int step = 1; step <= 4; ++step)
        EXPECT_EQ(Press("Btn_Quality") == firstQuality, step == 4);

    // The game was started with 3 stored here. Checking for 1 before the tap makes sure that the 0
    // afterwards comes from the button.
    EXPECT_EQ(Preferences::GetInt("mode"), 1);
    Tap("Btn_RenderMode");
    EXPECT_EQ(Preferences::GetInt("mode"), 0);
}

TEST_F(EightBallOverlay, SendsItsTestMessagesAndToleratesNoSecondOverlay) {
    StartTestGame();
    const Handle<Node> second = UIRoot::Place("Prefabs/TestOverlay", "UI Canvas/80");
    // The second overlay needs a frame to remove itself; its handle is empty once the node is
    // gone.
    RunFrames();
    EXPECT_FALSE(second);

    // The server's answers would end the game before the last button.
    wire.tamper = [](int, Bytes& message) { message.clear(); };
    // Leaving comes last because it ends the player's part in the game. Each tap must send its
    // message exactly once.
    const std::pair<const char*, int> buttons[] = {{"Btn_TestHit", MatchMessage::kHitRequest},
                                                   {"Btn_TestEnd", MatchMessage::kHitResult},
                                                   {"Btn_TestLeave", AG_FactoryMessage::GAME_LEVAVE_TABLE_REQ_MSG}};
    for (const auto& button : buttons) {
        Tap(button.first);
        Await(button.first, [&] { return wire.fromClient.Count(button.second) == 1; });
    }
}

TEST_F(SnookerPanels, AreAbsentFromARelease) {
    StartTestGame("release");
    EXPECT_FALSE(world.Find("Btn_TestInfo"));
    EXPECT_FALSE(world.FindComponent<DebugConsole>());
    EXPECT_FALSE(std::filesystem::exists(Paths::TemporaryCache() + "/log_debug"));

    // Even an overlay put into the scene by hand must remove itself in a release and leave no
    // instance behind.
    const Handle<Node> placedByHand = UIRoot::Place("Prefabs/SnookerTestOverlay", "UI Canvas/80");
    RunFrames();
    EXPECT_FALSE(placedByHand);
    EXPECT_FALSE(TestScript::IsHaveInstance());
}

TEST_F(SnookerPanels, TuneThePhysicsAndRespotAColour) {
    StartTestGame();
    Tap("TestPhysics/Btn_Open");
    EXPECT_EQ(TextAt("Sliders/DragText"), "阻力：0");
    Tap("Sliders/AngularDrag");
    const float angularDrag = Table().Tuning().m_fBallAngularDrag;
    // The tolerance allows for where the tap lands on the slider. The label must show the very
    // value the physics received.
    EXPECT_NEAR(angularDrag, 1, 0.1);
    EXPECT_EQ(TextAt("Sliders/AngularDragText"), fmt::format("角阻力：{}", angularDrag));

    Tap("TestRespot/Btn_Open");
    // Blue and pink are lifted off their spots and ball 1 is laid on blue's, so blue finds its own
    // spot taken and pink's free.
    Lay(kBlue, {0.3f, 0.3f});
    Lay(1, SpotOf(kBlue));
    Lay(kPink, {-0.3f, 0.3f});
    Tap("TestRespot/Balls/Blue");
    EXPECT_NEAR(PositionOf(kBlue).x, SpotOf(kPink).x, 1e-3) << "the next free spot";
    // Blue now stands on pink's spot, and ball 1 still on blue's. With no spot left, pink goes
    // beside its own, at a smaller x and in line with the black.
    Tap("TestRespot/Balls/Pink");
    EXPECT_LT(PositionOf(kPink).x, SpotOf(kPink).x) << "every spot is taken";
    EXPECT_NEAR(PositionOf(kPink).z, SpotOf(kBlack).z, 1e-3);

    Tap("TestMoveBall/Btn_Open");
    KeepPicture("overlay-snooker");
}

TEST_F(SnookerPanels, PutAnyBallInHand) {
    StartTestGame();
    const auto pickAndDrag = [&](const std::string& ball, int id, TablePoint place) {
        Tap("TestMoveBall/Btn_Open");
        Tap("TestMoveBall/Balls/" + ball);
        // Keeps the ball's own height, so both points are projected onto the screen from the same
        // plane.
        const Vector3 target{place.x, PositionOf(id).y, place.z};
        // The panel is dragged by the way between two screen points, so the finger need not start
        // on the ball.
        Drag("BallMoveTouchLayer/BallMoveTouchPanel", ScreenPointOf(target) - ScreenPointOf(PositionOf(id)));
        EXPECT_LT(Distance(PositionOf(id), target), 0.02) << ball;
    };
    pickAndDrag("Blue", kBlue, {0.2f, 0.2f});
    Await("the move's report",
          [&] { return wire.fromClient.Count(SNK_FactoryMessage::SNK_MOVE_COLOR_BALL_INFO_MSG) > 0; });
    // The button names no particular red; the one it puts in hand is ball 10.
    pickAndDrag("Red", 10, {-0.3f, 0.2f});
    pickAndDrag("White", kCueBallId, {0.4f, 0});
}

} // namespace
} // namespace billiards::samples
