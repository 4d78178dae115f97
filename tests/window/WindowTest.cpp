/*
 * Drives the engine on a virtual desktop with synthetic mouse and keyboard commands, and checks
 * the controls, the picture and the window's size. Each test hands RunTestScene a queue of steps.
 * A step is asked again each frame until it returns true, so an action made with Once is followed
 * by a step that waits for its effect. Results travel back through local variables captured by
 * reference, which outlive the run.
 */
#include "engine/app/Application.h"
#include "engine/app/Finger.h"
#include "engine/packs/PackSet.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "tests/support/VirtualDesktop.h"

#include <gtest/gtest.h>

#include <deque>

namespace engine {
namespace {

/// Does something after a frame, and says whether it is done.
using Step = std::function<bool()>;

/// Runs the test scene in frames of fixed length, until all steps are done in turn.
void RunTestScene(bool headless, std::deque<Step> steps) {
    constexpr double kPatienceSeconds = 120;
    Application application({.headless = headless, .speed = 1});
    PackSet().OfferScene("TestScene");
    application.GetWorld().LoadScene("TestScene");
    const Stopwatch watch;
    application.Run([&] {
        // At most one step is taken off per frame, so the effects of an action have at least one
        // frame to show before the next step looks.
        if (Clock::FrameCount() > 2 && steps.front()())
            steps.pop_front();
        // Running out of patience quits with steps still queued, so a stuck test fails below
        // instead of hanging.
        if (steps.empty() || watch.Seconds() > kPatienceSeconds)
            application.Quit();
    });
    EXPECT_EQ(steps.size(), 0u) << "steps are left";
}

// The action is copied into the step, because the argument is gone by the time the step runs.
Step Once(std::function<void()> action) {
    return [action] {
        action();
        return true;
    };
}

/// The window fills the desktop.
std::string MoveTo(const Node& node, float right = 0) {
    // Points count y from the bottom and the mouse from the top: on a screen 720 high, y 100
    // becomes 620.
    const Vector2 point = Finger::PointOf(node);
    return fmt::format("mousemove {:.0f} {:.0f}", point.x + right, Screen::Size().y - point.y);
}

TEST(WindowTest, MouseAndKeyboardWorkTheControls) {
    const VirtualDesktop desktop(Screen::kDefaultSize);
    int clicks = 0;
    Handle<Slider> slider;
    Handle<InputField> field;
    const auto click = [&] {
        const Handle<Node> button = Finger::FindShown("Options/Break");
        // Adding the handler belongs inside a Once step: the button exists after the scene has
        // loaded, and a second handler would count each click twice.
        button->GetComponent<Button>()->onClick.Add(nullptr, [&] { ++clicks; });
        VirtualDesktop::Do(MoveTo(*button) + " click 1");
    };
    const auto drag = [&] {
        const Node& node = *Finger::FindShown("Options/Slider");
        slider = node.GetComponent<Slider>();
        VirtualDesktop::Do(
            fmt::format("{} mousedown 1 {} {} mouseup 1", MoveTo(node), MoveTo(node, 20), MoveTo(node, 400)));
    };
    const auto type = [&] {
        field = World::Current().FindComponent<InputField>();
        // The x is typed to be deleted again, so that "hi" proves editing as well as typing.
        VirtualDesktop::Do(MoveTo(field->GetNode()) + " click 1 key h i x BackSpace");
    };
    // The order matters: drag and type fill in the handles that the waiting steps after them read.
    RunTestScene(false, {Once(click), [&] { return clicks > 0; }, Once(drag), [&] { return slider->GetValue() == 1; },
                         Once(type), [&] { return field->GetText() == "hi"; }});
    // The waiting step accepts more than one click; this does not.
    EXPECT_EQ(clicks, 1);
}

TEST(WindowTest, ShowsThePictureOfAHeadlessRun) {
    Bitmap headless, seen;
    RunTestScene(true, {Once([&] { headless = Application::Current().TakeScreenshot(); })});

    const VirtualDesktop desktop(Screen::kDefaultSize);
    // Away from the controls, which show that they are hovered.
    VirtualDesktop::Do("mousemove 1279 719");
    // A frame is shown after its step.
    RunTestScene(false, {Once([] {}), Once([&] { seen = desktop.Picture(); })});

    // A difference in size must stop the test here, since the loop indexes both pictures by the
    // pixels of one.
    ASSERT_EQ(seen.Size(), headless.Size());
    int differing = 0;
    for (std::size_t pixel = 0; pixel < seen.Pixels().size(); ++pixel)
        differing += seen.Pixels()[pixel] != headless.Pixels()[pixel];
    EXPECT_EQ(differing, 0);
    // Two equally blank pictures would pass the comparison above.
    EXPECT_GT(seen.At(600, 450).b, 128) << "the cloth";
}

TEST(WindowTest, FollowsItsSizeAndTurnsWithinTheDesktop) {
    const VirtualDesktop desktop(Screen::kDefaultSize);
    const auto turn = [](Orientation to) { return Once([to] { Application::Current().SetOrientation(to); }); };
    // The 800 by 600 window is turned upright, where it must fit a height of 720, and turned back
    // it has to measure 1280 by 720, not its earlier size.
    RunTestScene(false, {Once([] { VirtualDesktop::Do("search --name '^Billiards$' windowsize 800 600"); }),
                         [] { return Screen::Size() == Vector2(800, 600); }, turn(Orientation::Portrait),
                         [] { return Screen::IsPortrait() && Screen::Height() <= 720; }, turn(Orientation::Landscape),
                         [] { return Screen::Size() == Vector2(1280, 720); }});
}

} // namespace
} // namespace engine
