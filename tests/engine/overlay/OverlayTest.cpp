/*
 * Runs the overlay on top of a game of 400 by 200 pixels and checks who gets the input and what
 * gets drawn. The callbacks in onGui describe the widgets anew each time they run and report
 * through variables captured by reference. Hence the tests change a variable, let a few frames run
 * and then look at the variables or at a screenshot.
 */
#include "engine/overlay/Overlay.h"

#include "engine/overlay/GizmoView.h"
#include "engine/overlay/Gizmos.h"
#include "engine/ui/controls/Button.h"
#include "tests/support/AppFixture.h"

namespace engine {
namespace {

class OverlayTest : public AppFixture {
public:
    OverlayTest() : AppFixture({400, 200}) {}
};

TEST_F(OverlayTest, ButtonsKeepTheirTouchesFromTheGameAndLabelsDoNot) {
    int gameClicks = 0, overlayClicks = 0;
    // The game's button fills the screen, so a touch that the overlay lets through counts as a
    // click here.
    Build(R"({"anchor": "fill", "Image": {}, "Button": {}})", MakeCanvas())
        ->GetComponent<engine::Button>()
        ->onClick.Add(nullptr, [&] { ++gameClicks; });
    const Handle<Node> owner = Node::Create("Tool");
    Overlay::Get().onGui.Add(owner.Get(), [&](Gui& gui) {
        gui.Label({0, 0, 100, 100}, "FPS:60");
        // The overlay counts y from the top and touches count it from the bottom: a tap at (350,
        // 25) is 175 from the top and hits this button, and (10, 190) hits the label.
        overlayClicks += gui.Button({300, 150, 100, 50}, "Open Log");
    });
    RunFrames(2);

    Tap({350, 25});
    // A press and release within one frame must count as well, which makes two clicks with the tap
    // before.
    Input::Get().Post({InputEvent::Type::PointerDown, {350, 25}});
    Input::Get().Post({InputEvent::Type::PointerUp, {350, 25}});
    RunFrames(2);
    EXPECT_EQ(std::pair(overlayClicks, gameClicks), std::pair(2, 0));
    Tap({10, 190});
    EXPECT_EQ(std::pair(overlayClicks, gameClicks), std::pair(2, 1));

    // The callback goes with its owner, so the same spot then belongs to the game.
    owner->Destroy();
    RunFrames(2);
    Tap({350, 25});
    EXPECT_EQ(std::pair(overlayClicks, gameClicks), std::pair(2, 2));
}

TEST_F(OverlayTest, ShowsChineseCharactersAsTheyTurnUp) {
    std::string text;
    Overlay::Get().onGui.Add(nullptr, [&](Gui& gui) { gui.Label({10, 10, 100, 100}, text); });
    std::vector<Bitmap> pictures;
    for (const char* next : {"", "?", "瞄", "轨"}) {
        text = next;
        RunFrames(2);
        const Bitmap picture = Screenshot();
        // Characters without a glyph would all look alike, or like the empty text, so each picture
        // must differ from all before it.
        EXPECT_TRUE(std::ranges::find(pictures, picture) == pictures.end()) << next;
        pictures.push_back(picture);
    }
}

TEST_F(OverlayTest, TextViewIsScrolledByTheWheelAndByItsCaller) {
    std::string lines;
    // The percent sign would give away lines that are used as a printf format.
    for (int line = 0; line < 20000; ++line)
        lines += fmt::format("{} 球滚动轨迹 100% ## done\n", line);
    Vector2 scroll;
    Overlay::Get().onGui.Add(nullptr, [&](Gui& gui) {
        gui.TextView({0, 0, 300, 150}, lines, scroll);
        gui.Button({300, 150, 100, 50}, "Clear Exception");
    });
    RunFrames(2);
    // The wheel acts on what lies under the pointer, so the pointer is first moved over the text.
    Input::Get().Post({InputEvent::Type::PointerMove, {100, 100}});
    Input::Get().Post({.type = InputEvent::Type::Scroll, .scroll = -1});
    RunFrames(2);
    EXPECT_GT(scroll.y, 0);

    scroll.y = 5000;
    // A place set by the caller must hold over several frames, not just the next one.
    RunFrames(3);
    EXPECT_EQ(scroll.y, 5000);
    KeepPicture("Overlay");
    // With no lines left the old place lies past the end, and the view must write 0 back.
    lines.clear();
    RunFrames(3);
    EXPECT_EQ(scroll.y, 0);
}

struct MarkedSpot : Component, GizmoSource {
    void OnDrawGizmosSelected(Gizmos& gizmos) const override {
        gizmos.SetColor({1, 0, 0});
        gizmos.DrawSphere({-100, 0, 0}, 20);
        gizmos.DrawWireSphere({}, 30);
        gizmos.SetColor({0, 1, 0});
        gizmos.DrawCube({100, 0, 0}, {40, 40, 0});
    }
};

TEST_F(OverlayTest, GizmosShowOnlyWhileTheirNodeIsSelected) {
    Build(R"({"position": [0, 0, -100], "Camera": {"orthographic": true, "orthographicSize": 100}})");
    // The camera shows one unit to the pixel with the origin at (200, 100). This picture, taken
    // before the node exists, is the measure for "nothing drawn".
    const Bitmap empty = Screenshot();
    const Handle<Node> node = Node::Create("Spot");
    node->AddComponent<MarkedSpot>();
    EXPECT_EQ(Screenshot(), empty);

    GizmoView::Get().Select(node);
    const Bitmap picture = Screenshot();
    EXPECT_EQ(picture.At(110, 110), (Color32{255, 0, 0}));
    EXPECT_EQ(picture.At(318, 118), (Color32{0, 255, 0}));
    // (21, -21) from the middle is 29.7 away, on the wire sphere's outline of radius 30; (10, -10)
    // is well inside and must stay empty.
    EXPECT_GT(picture.At(221, 121).r, 100);
    EXPECT_EQ(picture.At(210, 110).r, 0);
    node->DestroyNow();
    EXPECT_EQ(Screenshot(), empty);
}

} // namespace
} // namespace engine
