/*
 * Drives a whole application of 400 by 200 pixels, with posted input events and with text scripts,
 * and checks what its controls, clock and pictures show. The fixture builds a canvas with a button
 * and a slider and counts the clicks. Play runs a script frame by frame until it has finished, and
 * lets its failures out as exceptions. Plain tests at the end cover parsing and a sped-up run from
 * options alone.
 */
#include "engine/app/Script.h"
#include "engine/core/Files.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "tests/support/AppFixture.h"

#include <filesystem>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Positions count from the middle of the canvas, at (200, 100). The button's centre is thus at
// (100, 150) for input events, which count y from the bottom, and at (100, 50) in scripts and
// screenshots, which count it from the top.
constexpr std::string_view kControls = R"({"Canvas": {}, "children": [
    {"name": "Go", "position": [-100, 50], "size": 40, "Image": {"color": "#ff0000"}, "Button": {}},
    {"name": "Power", "position": [0, -50], "size": [200, 20], "Image": {}, "Slider": {}}
]})";

// Keeps each focus message in order, so that a repeated one would show.
struct FocusProbe : Component {
    void OnFocus(bool hasFocus) override { heard.push_back(hasFocus); }

    std::vector<bool> heard;
};

class ApplicationTest : public AppFixture {
public:
    ApplicationTest() : AppFixture({400, 200}) {
        Build(kControls);
        Shown("Go").GetComponent<Button>()->onClick.Add(nullptr, [this] { ++clicks; });
    }

    void Play(std::string_view text) {
        Script script(text);
        // A finished script is not enough: the finger may still be carrying out the last tap or
        // drag, and its click would be missed.
        ASSERT_TRUE(RunUntil([&] {
            script.Advance(app);
            return script.IsDone() && !Finger::Get().IsBusy();
        }));
    }

    int clicks = 0;
};

TEST_F(ApplicationTest, PressAndReleaseInOneFrameStillClick) {
    // Both events are queued before a frame runs, so one frame must report the press and the
    // release although the pointer is up at its end.
    Input::Get().Post({InputEvent::Type::PointerDown, {100, 150}});
    Input::Get().Post({InputEvent::Type::PointerUp, {100, 150}});
    RunFrames();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Input::Get().PointerWentDown() && Input::Get().PointerWentUp());
    EXPECT_FALSE(Input::Get().IsPointerDown());
    RunFrames();
    EXPECT_FALSE(Input::Get().PointerWentDown());
}

TEST_F(ApplicationTest, ScriptCoordinatesAreThoseOfAScreenshot) {
    EXPECT_EQ(Screenshot().At(100, 50), (Color32{255, 0, 0, 255}));
    // The first and third taps hit the button. The drag moves from the slider's middle by 50 of
    // its 200 units, so from 0.5 to 0.75.
    Play("tap 100 50\n# A miss:\ntap 100 150\ntap Go\ndrag Power 50 0");
    EXPECT_EQ(clicks, 2);
    EXPECT_NEAR(Shown("Power").GetComponent<Slider>()->GetValue(), 0.75f, 0.01f);
}

TEST_F(ApplicationTest, ScriptWaitsForAHiddenNodeAndThenGivesUp) {
    const Handle<Node> button = &Shown("Go");
    button->SetActive(false);
    // One second of waiting and two of looking for the node make the 3 seconds checked below.
    EXPECT_THAT([&] { Play("wait 1\nwait-for Go 2"); }, ThrowsMessage<ScriptFailure>(HasSubstr("Line 2")));
    EXPECT_NEAR(Clock::RealTime(), 3, 0.05);

    // The tap has no wait of its own in the script, so it must hold back until the node shows.
    button->GetComponent<Button>()->CallAfter(1, [&] { button->SetActive(true); });
    Play("tap Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ApplicationTest, ScriptWaitsForAShownNodeToGoAndThenGivesUp) {
    const double start = Clock::RealTime();
    EXPECT_THAT([&] { Play("wait-while Go 2"); }, ThrowsMessage<ScriptFailure>(HasSubstr("\"Go\" to go")));
    EXPECT_NEAR(Clock::RealTime() - start, 2, 0.05);

    const Handle<Node> button = &Shown("Go");
    button->GetComponent<Button>()->CallAfter(1, [&] { button->SetActive(false); });
    Play("wait-while Go\ntap 100 50");
    // Two seconds until the first script gave up, and one until the button went. The tap then
    // lands where the button was and may not count.
    EXPECT_NEAR(Clock::RealTime() - start, 3, 0.05);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ApplicationTest, MinimisingAndRestoringAreFocusChanges) {
    const Handle<FocusProbe> probe = Node::Create("Probe")->AddComponent<FocusProbe>();
    // Only changes are told: the first false and the second true find the state already as asked.
    for (const bool minimised : {false, true, true, false})
        app.SetMinimised(minimised);
    EXPECT_THAT(probe->heard, testing::ElementsAre(false, true));
}

TEST_F(ApplicationTest, TurningSwapsTheSidesOfThePicture) {
    app.SetOrientation(Orientation::Portrait);
    EXPECT_EQ(Screenshot().Size(), (PixelSize{200, 400}));
    app.SetOrientation(Orientation::Landscape);
    EXPECT_EQ(Screenshot().Size(), (PixelSize{400, 200}));
}

TEST(ScriptTest, NamesTheLineThatIsNoCommand) {
    for (const std::string line : {"jump", "wait", "wait soon", "wait nan", "tap 1", "drag A 1", "quit 1", "tap \"\""})
        EXPECT_THAT([&] { Script("\nwait 1\n" + line); }, ThrowsMessage<DataError>(HasSubstr("line 3"))) << line;
}

TEST(AppOptionsTest, ReadsOnlyWholeSizes) {
    EXPECT_EQ(AppOptions::ParseSize("1560x720"), (PixelSize{1560, 720}));
    // Among these are a zero, a sign, trailing text, a side that is too long and a number beyond
    // 32 bits.
    for (const char* text : {"", "720", "x720", "0x720", "-1x720", "1280x720p", "1280x99999", "1x99999999999"})
        EXPECT_FALSE(AppOptions::ParseSize(text)) << text;
}

TEST(FrameLoopTest, SpedUpRunPlaysItsScriptInFixedFramesAndSavesPictures) {
    const TempFolder folder;
    ReplaceFile(folder.Path() + "script", AsBytes("wait 4.5\nquit\n"));
    Application app({.size = {64, 32},
                     .headless = true,
                     .speed = 1000,
                     .screenshotFolder = folder.Path() + "pictures",
                     .scriptFile = folder.Path() + "script"});
    app.Run();
    // The size of the screen is shared, so the small one must not reach later tests.
    Screen::SetSize(Screen::kDefaultSize);

    // 4.5 seconds in frames of a sixtieth are 270, and the count ends one higher. The speed of
    // 1000 must not make the frames longer.
    EXPECT_EQ(Clock::FrameCount(), 271);
    EXPECT_EQ(Bitmap::Decode(ReadFile(folder.Path() + "pictures/0002.png").value()).Size(), (PixelSize{64, 32}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "pictures/0003.png"));
}

} // namespace
} // namespace engine
