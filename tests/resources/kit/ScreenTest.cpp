/*
 * Tests how nodes are moved, resized and ordered to suit the screen. Sizes are set on Screen
 * first, then a step or an activation lets the adapters react. The expected numbers are in canvas
 * units, for a design of 1280 by 720.
 */
#include "engine/ui/CanvasScaler.h"
#include "resources/screen/NodeScreenAdapter.h"
#include "resources/screen/UIRootTools.h"
#include "tests/resources/kit/KitFixture.h"

namespace billiards {
namespace {

using ScreenFit = KitFixture;

TEST_F(ScreenFit, AdaptersSuitCommonScreens) {
    // At 2340 by 1080 a canvas 720 high is 1560 wide, which leaves (1560 - 1280) / 2 = 140 on each
    // side. At 2400 it would be 160, but the room stops at 140 while the stretch doesn't. The
    // backdrop grows only on a canvas wider than itself: 720 * 1600 / 1560 = 738.46.
    const struct {
        PixelSize screen;
        float room;
        Vector2 stretch;
        Vector2 backdrop;
        Vector2 canvas;
    } cases[] = {{{1920, 1080}, 0, {0, 0}, {1560, 720}, {1280, 720}},
                 {{2340, 1080}, 140, {-140, 65}, {1560, 720}, {1560, 720}},
                 {{2400, 1080}, 140, {-160, 72}, {1600, 738.46f}, {1600, 720}},
                 {{2000, 1000}, 80, {-80, 40}, {1560, 720}, {1440, 720}},
                 {{2048, 1536}, 0, {0, 0}, {1560, 720}, {1280, 960}}};
    for (const auto& [screen, room, stretch, backdrop, canvas] : cases) {
        SCOPED_TRACE(screen.width);
        Screen::SetSize(screen);
        const auto root = Build(R"({"Canvas": {}, "CanvasScaler": {}, "children": [
            {"name": "Button", "position": [600, 10]},
            {"name": "Corner", "UIStretch": {"side": "BottomLeft"}},
            {"name": "Backdrop", "size": [1560, 720], "Image": {}, "UIAdaptation": {}}]})");
        root->GetComponent<CanvasScaler>()->SetScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
        UIRootTools::SetCanvasScaler(root, 1280, 720);
        NodeScreenAdapter::SetAdapterInfo(root->Find("Button"), NodeScreenAdapter::LEFT, 1);
        // The second setting replaces the first, so only the shift to the right counts: 600 + 140
        // * 0.33 = 646.2 on the second screen.
        NodeScreenAdapter::SetAdapterInfo(root->Find("Button"), NodeScreenAdapter::RIGHT, 0.33f);
        world.Step(0);

        EXPECT_THAT(root->Find("Button")->Position(), IsAt(600 + room * 0.33f, 10));
        EXPECT_THAT(root->Find("Corner")->Position(), IsAt(stretch.x, stretch.y));
        EXPECT_THAT(Vector3(root->Find("Backdrop")->Size()), IsAt(backdrop.x, backdrop.y));
        EXPECT_THAT(Vector3(root->Size()), IsAt(canvas.x, canvas.y));
    }
}

TEST_F(ScreenFit, AnAdapterFollowsAResizedWindowAndATurnedScreen) {
    Screen::SetSize({2340, 1080});
    const auto node = Node::Create("Button");
    NodeScreenAdapter::SetAdapterInfo(node, NodeScreenAdapter::LEFT, 1);
    Screen::SetSize({2000, 1000});
    // The new offset takes the place of the old one: -80, not -140 - 80.
    world.Step(0);
    EXPECT_THAT(node->Position(), IsAt(-80, 0));

    node->SetActive(false);
    Screen::SetSize({1080, 2340});
    // Activation adapts the node at once, without a step. An upright screen has no room at the
    // sides, so the shift is gone.
    node->SetActive(true);
    EXPECT_THAT(node->Position(), IsAt(0, 0));
    // Offsets add up here: twice half of 140 gives 140.
    for (int i = 0; i < 2; ++i)
        NodeScreenAdapter::AddOffset(node, NodeScreenAdapter::TOP, 0.5f);
    EXPECT_THAT(node->Position(), IsAt(0, 140));
}

TEST_F(ScreenFit, DepthLiftsOnlyWhatLiesBelowTheCanvas) {
    const auto root =
        Build(R"({"Canvas": {"sortingOrder": 10}, "children": [{"name": "Panel", "UDepth": {}, "children": [
        {"name": "Low", "Canvas": {"sortingOrder": 3}}, {"name": "High", "Canvas": {"sortingOrder": 12}}]}]})");
    world.Step(0);
    // Low has order 3, below the canvas's 10, and is lifted by it to 13. High is above it already
    // and keeps 12.
    EXPECT_EQ(root->Find<Canvas>("Panel/Low")->GetSortingOrder(), 13);
    EXPECT_EQ(root->Find<Canvas>("Panel/High")->GetSortingOrder(), 12);
}

} // namespace
} // namespace billiards
