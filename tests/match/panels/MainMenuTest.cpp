/*
 * Starts a game with the player to break and checks that the open menu leaves the shot controls
 * within reach. One test works the spin button and the cue while the menu is open and counts the
 * hit requests sent. The other asks the canvas which node takes a touch, at points worked out from
 * the controls' own rectangles, on several screen sizes.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/draw/CanvasSystem.h"
#include "match/panels/controls/BallSideLayer.h"
#include "match/wire/MatchMessages.h"
#include "tests/match/support/MatchFixture.h"

namespace billiards {
namespace {

/// How far the finger pulls the cue down from its tip, in screen pixels: about half the slider's travel.
constexpr float kPullPixels = 160;
/// A point this far inside a control's edge still belongs to it, rounding aside.
constexpr float kEdgeInsetPixels = 2;

// The node itself counts as well as anything below `root`, since a control's child may be what
// takes the touch. Null, as when nothing was hit, gives false.
bool IsWithin(const Node* node, const Node& root) {
    for (; node; node = node->Parent().Get())
        if (node == &root)
            return true;
    return false;
}

/// The corners, the middles of the edges and the middle of the rectangle that takes a node's touches, on screen.
std::vector<Vector2> TouchPointsOf(const Node& node) {
    const Rect rect = node.GetComponent<Graphic>()->TouchRect();
    std::vector<Vector2> points;
    for (const float u : {0.0f, 0.5f, 1.0f})
        for (const float v : {0.0f, 0.5f, 1.0f}) {
            const Vector2 onScreen = LocalPointToScreenPoint(node, rect.At({u, v}));
            const Vector2 inwards = LocalPointToScreenPoint(node, rect.Center()) - onScreen;
            const float length = inwards.Length();
            // Pulls the point two pixels towards the middle: at a distance of 100 pixels the
            // vector is scaled by 2 / 100. The middle itself has length 0 and is taken as it is,
            // which avoids a division by zero.
            points.push_back(length > 0 ? onScreen + inwards * (kEdgeInsetPixels / length) : onScreen);
        }
    return points;
}

class MainMenu : public MatchFixture, public testing::WithParamInterface<const char*> {
protected:
    MainMenu() : MatchFixture(GetParam()) { StartGame(Breaker::Player); }

    // Returns void because ASSERT_TRUE leaves by a plain return, which ends this method and not
    // the test that called it.
    void OpenMenu() {
        Tap("Btn_GameSet");
        RunSeconds(kDialogEntranceSeconds);
        ASSERT_TRUE(IsShown("GameSet_Layer"));
    }
    void Keep(std::string_view name) { KeepPicture(fmt::format("menu_{}_{}", GetParam(), name)); }
};

TEST_P(MainMenu, TheSpinButtonAndAPullFromTheCueWorkWhileItIsOpen) {
    OpenMenu();
    Keep("open");
    Tap("ShootControl/Btn_SetBallSide");
    ASSERT_TRUE(BallSideLayer::Instance->GetNode().IsActiveInHierarchy()) << "the spin picker opens";
    EXPECT_FALSE(IsShown("GameSet_Layer"));
    const Vector2 nearTheCorner = Vector2(Screen::Size().x, Screen::Size().y) * 0.02f;
    Tap(nearTheCorner);
    ASSERT_FALSE(BallSideLayer::Instance->GetNode().IsActiveInHierarchy()) << "a tap beside the ball closes it";

    // Opening the spin picker closed the menu, so it has to be opened again for the pull.
    OpenMenu();
    const Vector2 tip = LocalPointToScreenPoint(Shown("ShootControl/Power/club/eff_jindu_mask/jindu_position/Tip"), {});
    // Just below the tip, on the cue itself.
    const Vector2 knob = tip - Vector2(0, kEdgeInsetPixels * 2);
    UntilNextTurn([&] { Drag(knob, knob - Vector2(0, kPullPixels)); });
    EXPECT_EQ(wire.fromClient.Count(MatchMessage::kHitRequest), 1);
}

TEST_P(MainMenu, CoversNoShotControlOnAnyScreenAndKeepsItsOwnButtons) {
    // The shapes range from 4:3 (1024x768) to 2.8:1 (1400x500).
    const std::vector<PixelSize> screens{{1280, 720}, {1560, 720}, {2400, 1080}, {1024, 768}, {1400, 500}};
    const std::vector<const char*> controls{"ShootControl/Power", "ShootControl/MiaoZhunQi_mask",
                                            "ShootControl/Btn_SetBallSide"};
    const std::vector<const char*> entries{"Btn_GameSet", "GameSet_Layer/Bg/Btn_Set", "GameSet_Layer/Bg/Btn_Rule",
                                           "GameSet_Layer/Bg/Btn_Back"};
    OpenMenu();
    for (const PixelSize screen : screens) {
        Screen::SetSize(screen);
        // Lets the layout follow the new size before touch points are taken from it.
        RunFrames(2);
        Keep(fmt::format("{}x{}", screen.width, screen.height));
        for (const char* path : controls) {
            const Node& control = Shown(path);
            for (const Vector2 point : TouchPointsOf(control)) {
                const Handle<Node> hit = CanvasSystem::Get().HitAt(point);
                EXPECT_TRUE(IsWithin(hit.Get(), control))
                    << screen.width << "x" << screen.height << ": " << (hit ? hit->Name() : "nothing") << " takes "
                    << path << " at " << point.x << ", " << point.y;
            }
        }
        for (const char* path : entries) {
            const Node& entry = Shown(path);
            EXPECT_TRUE(IsWithin(CanvasSystem::Get().HitAt(ScreenCenterOf(entry)).Get(), entry))
                << screen.width << "x" << screen.height << ": " << path;
        }
    }
    Screen::SetSize(Screen::kDefaultSize);
    RunFrames(2);
    // The menu has stayed open through all the sizes, so this one tap has to close it.
    Tap("Btn_GameSet");
    EXPECT_FALSE(IsShown("GameSet_Layer")) << "the menu button closes the menu again";
}

// With no prefix and no name generator, the cases end in /0 for eight-ball and /1 for snooker.
INSTANTIATE_TEST_SUITE_P(, MainMenu, testing::Values("eight-ball", "snooker"));

} // namespace
} // namespace billiards
