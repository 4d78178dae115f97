/*
 * Drives the pointer over nodes built from JSON and checks which node is hit and which events
 * arrive in which order. Listen makes a node's EventTrigger append words to one shared string, and
 * Heard takes that string, so each expectation covers only what happened since the last one. The
 * fixture's Press, MoveTo and Release run a frame after the input; tests that need several inputs
 * within one frame, or none at all, call PointerSystem directly.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/draw/CanvasSystem.h"
#include "engine/ui/input/EventTrigger.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

class PointerTest : public UIFixture {
public:
    /// Notes what the node's trigger hears; a cancelled up as "cancel".
    void Listen(const Handle<Node>& node) {
        using enum UIEventType;
        constexpr std::pair<UIEventType, const char*> kWords[] = {{PointerDown, "down"},   {PointerUp, "up"},
                                                                  {PointerClick, "click"}, {BeginDrag, "begin"},
                                                                  {Drag, "drag"},          {EndDrag, "end"}};
        for (const auto& [type, word] : kWords) {
            // The handler outlives the loop, so it holds its own copies of the name and the word.
            // It also refers to this fixture, whose string collects the words of all nodes in the
            // order of their calls.
            node->GetOrAddComponent<EventTrigger>()->On(type).Add(
                nullptr, [this, type, name = node->Name(), word = std::string(word)](const PointerEventData& event) {
                    m_heard += name + ":" + (type == PointerUp && event.cancelled ? "cancel" : word) + " ";
                });
        }
    }
    // Leaves the string empty, so a call with its result dropped skips what has been heard so far.
    std::string Heard() { return std::exchange(m_heard, {}); }
    // Takes design units and gives the empty string where nothing is hit.
    std::string HitAt(Vector2 point) {
        const Handle<Node> hit = CanvasSystem::Get().HitAt(LocalPointToScreenPoint(*canvas, point));
        return hit ? hit->Name() : "";
    }

private:
    std::string m_heard;
};

TEST_F(PointerTest, TheTopmostTouchableGraphicIsHit) {
    Show(R"({"name": "Ground", "size": [1200, 100], "Image": {}, "children": [
        {"name": "Clear", "position": [-500, 0], "size": 50, "Image": {"color": "#00000000", "touchPadding": 10}},
        {"name": "Untouchable", "position": [-400, 0], "size": 50, "Image": {"touchable": false}},
        {"name": "Group", "position": [-300, 0], "size": 50, "Image": {}, "CanvasGroup": {"touchable": false}},
        {"name": "Raised", "position": [-200, 0], "size": 50, "Image": {}, "Canvas": {"sortingOrder": 1}},
        {"name": "Later", "position": [-180, 0], "size": 50, "Image": {}},
        {"name": "Flat", "position": [-100, 0], "size": 50, "scale": [0, 1, 1], "Image": {}},
        {"name": "Round", "size": 80, "Mask": {"radius": 40}, "children": [{"name": "In", "size": 200, "Image": {}}]},
        {"name": "Turned", "position": [300, 0], "size": [80, 10], "rotation": 90, "Image": {}}]})");
    // The first point lies 32 from the middle of a node of half-width 25, so only the padding of
    // 10 reaches it, and full transparency does not matter. Raised and Later overlap at -190,
    // where the sorting order beats the later sibling. (35, 35) is 49.5 from the middle, outside
    // the mask's radius of 40. Turned stands upright, so it covers 35 above its middle but not 35
    // beside it.
    const std::pair<Vector2, const char*> cases[] = {
        {{-532, 0}, "Clear"},  {{-400, 0}, "Ground"}, {{-300, 0}, "Ground"}, {{-190, 0}, "Raised"},
        {{-165, 0}, "Later"},  {{-100, 0}, "Ground"}, {{35, 0}, "In"},       {{35, 35}, "Ground"},
        {{300, 35}, "Turned"}, {{335, 0}, "Ground"},  {{0, 200}, ""}};
    for (const PixelSize screen : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::SetSize(screen);
        // HitAt turns its point into pixels before the canvas system runs, so whatever that system
        // brings up to date for the new size helps only the calls after it. The result of this
        // first call is dropped.
        HitAt({});
        for (const auto& [point, name] : cases)
            EXPECT_EQ(HitAt(point), name) << point.x << ", " << point.y;
    }
}

TEST_F(PointerTest, APressBubblesAndKeepsItsNode) {
    // A has no graphic of its own: the picture is what gets hit, and the events rise from it to A.
    const Handle<Node> a = Show(R"({"name": "A", "children": [{"name": "Picture", "size": 100, "Image": {}}]})");
    Listen(a);
    Listen(Show(R"({"name": "B", "position": [200, 0], "size": 100, "Image": {}})"));

    Press({0, 0});
    // One short of the threshold, so the press does not become a drag and still clicks.
    Release({PointerSystem::kDragThresholdPixels - 1, 0});
    EXPECT_EQ(Heard(), "A:down A:up A:click ");

    Press({0, 0});
    // The pointer ends over B, yet the drag and the release go to A, where the press began, and B
    // hears nothing.
    MoveTo({200, 0});
    Release({200, 0});
    EXPECT_EQ(Heard(), "A:down A:begin A:drag A:up A:end ");

    // Both inputs come before the frame that delivers them; Press and Release would run a frame in
    // between.
    PointerSystem::Get().PointerDown(ScreenCenterOf(*a));
    PointerSystem::Get().PointerUp(ScreenCenterOf(*a));
    Step();
    EXPECT_EQ(Heard(), "A:down A:up A:click ") << "within one frame";

    Press({0, 0});
    Press({0, 0});
    EXPECT_EQ(Heard(), "A:down A:cancel A:down ") << "a lost release is made up for, without a click";
}

TEST_F(PointerTest, LosingThePointerEndsThePressAtOnceAndTheNextOneStartsClean) {
    const Handle<Node> a = Show(R"({"name": "A", "size": 100, "Image": {}})");
    Listen(a);
    Press({0, 0});
    MoveTo({200, 0});
    Heard();
    PointerSystem::Get().LosePointer();
    // No frame has run since LosePointer, so these words prove that it calls the handlers itself.
    EXPECT_EQ(Heard(), "A:cancel A:end ");
    Release({200, 0});
    EXPECT_EQ(Heard(), "") << "the release that comes late";

    // Without a frame in between, the press is still waiting when the pointer is lost.
    PointerSystem::Get().PointerDown(ScreenCenterOf(*a));
    PointerSystem::Get().LosePointer();
    EXPECT_EQ(Heard(), "A:down A:cancel ") << "what came before the loss goes first, and nothing is clicked";
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(Heard(), "A:down A:up A:click ");
}

TEST_F(PointerTest, ADragByAnOuterNodeCancelsTheClick) {
    const Handle<Node> list =
        Show(R"({"name": "List", "children": [{"name": "B", "size": 100, "Image": {}, "Button": {}}]})");
    const Handle<Button> button = list->Find<Button>("B");
    // Listen gives the list its trigger and so makes it take drags. The button keeps the press for
    // itself, which is why the list hears no down and no up.
    Listen(list);
    button->onClick.Add(nullptr, [] { FAIL(); });
    Press({0, 0});
    EXPECT_TRUE(button->IsPressed());
    MoveTo({0, 20});
    EXPECT_FALSE(button->IsPressed());
    Release({0, 20});
    EXPECT_EQ(Heard(), "List:begin List:drag List:end ");
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnNode) {
    using enum UIEventType;
    for (const UIEventType type :
         {PointerEnter, Select, PointerDown, BeginDrag, Drag, PointerUp, PointerClick, EndDrag}) {
        // Each round plays the same input on a fresh node. The chosen event has to occur somewhere
        // in it, or the node survives and the check below fails; the rest of the input then meets
        // a node that is gone.
        const Handle<Node> node = Show(R"({"size": 100, "Image": {}, "Button": {}, "EventTrigger": {}})");
        node->GetComponent<EventTrigger>()->On(type).Add(nullptr, [node](const auto&) { node->DestroyNow(); });
        Press({0, 0});
        MoveTo({20, 0});
        Release({20, 0});
        Key(UIKey::Enter);
        EXPECT_FALSE(node) << int(type);
    }
}

TEST_F(PointerTest, AHandlerThatThrowsLeavesThePointerWorking) {
    // The throwing handler is added before those of Listen, so hearing "down" shows that the
    // handlers behind it still run.
    const Handle<Node> node = Show(R"({"name": "A", "size": 100, "Image": {}, "EventTrigger": {}})");
    node->GetComponent<EventTrigger>()->On(UIEventType::PointerDown).Add(nullptr, [](const auto&) {
        // Using an empty handle throws, and the exception ends up in the log.
        Handle<Node>()->SetActive(false);
    });
    Listen(node);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "A:down A:up A:click ");
    // Compared in the fixture's destructor, so it may be set after the exception has been logged.
    expectedExceptions = 1;
}

} // namespace
} // namespace engine
