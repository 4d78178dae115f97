/*
 * Checks a console that gathers log entries, shows them by kind and appends them to a file. Its
 * buttons are pressed by taps at places measured from the screen's bottom-right corner. What it
 * shows is read by running OnGui once more with a Gui that draws nothing and keeps the text. The
 * file's path outlives a single console, so the fixture calls Reset before each test.
 */
#include "samples/devtools/DebugConsole.h"

#include "engine/core/Files.h"
#include "tests/support/AppFixture.h"

namespace billiards::samples {
namespace {

using testing::HasSubstr;
using testing::Not;

// Buttons answer false, so reading the view presses nothing. If no text view is drawn, the text
// stays "closed", which tells a closed view from an open one that is empty.
struct ViewReader final : Gui {
    void Label(Rect, std::string_view) override {}
    bool Button(Rect, std::string_view) override { return false; }
    void TextView(Rect, std::string_view text, Vector2&) override { shown = text; }

    std::string shown = "closed";
};

class LogViewer : public AppFixture {
protected:
    LogViewer() { DebugConsole::Reset(); }

    static Handle<DebugConsole> AddConsole() { return Node::Create("Console")->AddComponent<DebugConsole>(); }
    static std::string FileText() { return std::string(AsText(ReadFile(DebugConsole::LogFilePath()).value())); }
    static std::string ViewOf(DebugConsole& console) {
        ViewReader reader;
        console.OnGui(reader);
        return reader.shown;
    }
    /// By the distance of its top-left corner from the screen's bottom-right one.
    void TapButton(float left, float up) {
        RunFrames(2);
        // Aims 50 right of the corner and 25 below it: TapButton(100, 50) lands 50 from the right
        // edge and 25 above the bottom.
        Tap(Vector2(Screen::Size().x - left + 50, up - 25));
        RunFrames(3);
    }
};

TEST_F(LogViewer, ShowsAndClearsOneKindAtATimeWhileTheFileKeepsAll) {
    const Handle<DebugConsole> console = AddConsole();
    console->IsShowOnScreen = true;
    Log::Info("断线重连：plain");
    Log::Write(LogType::Error, "broken", "here");
    EXPECT_EQ(ViewOf(*console), "closed");

    TapButton(100, 50);
    EXPECT_THAT(ViewOf(*console), testing::AllOf(HasSubstr("plain"), Not(HasSubstr("broken"))));
    KeepPicture("log-viewer");
    TapButton(100, 350);
    EXPECT_EQ(ViewOf(*console), "broken\nhere\n\n");
    // Clears the kind on show, the errors. The plain entry is still there after switching back,
    // and the file still has the error.
    TapButton(550, 50);
    EXPECT_EQ(ViewOf(*console), "");
    TapButton(100, 450);
    EXPECT_THAT(ViewOf(*console), HasSubstr("plain"));

    EXPECT_THAT(DebugConsole::LogFilePath(), testing::ContainsRegex("/log_debug/log_[0-9]{4}(_[0-9]{2}){5}\\.txt$"));
    EXPECT_THAT(FileText(), testing::ContainsRegex("--- type : Error --- time : [-0-9 :]+ ---\nbroken\nhere\n\n"));
}

TEST_F(LogViewer, TheNextConsoleAppendsToTheSameFile) {
    const Handle<DebugConsole> first = AddConsole();
    Log::Info("before");
    first->DestroyNow();
    // No console exists at this moment, so nobody writes this entry to the file.
    Log::Info("between");
    // The file's name is built from the time down to two-digit groups. After two seconds a newly
    // made name would differ, so finding both entries in one file shows that the name was kept.
    RunSeconds(2);
    AddConsole();
    Log::Info("after");
    EXPECT_THAT(FileText(), testing::AllOf(HasSubstr("before"), Not(HasSubstr("between")), HasSubstr("after")));
}

TEST_F(LogViewer, WorksOnScreenWhenTheFolderCannotBeMade) {
    // A plain file takes the folder's name, so the folder cannot be created. The path then stays
    // empty while the view goes on working.
    ReplaceFile(Paths::TemporaryCache() + "/log_debug", {});
    const Handle<DebugConsole> console = AddConsole();
    console->IsShowOnScreen = true;
    Log::Info("still seen");
    TapButton(100, 50);
    EXPECT_EQ(DebugConsole::LogFilePath(), "");
    EXPECT_THAT(ViewOf(*console), HasSubstr("still seen"));
}

} // namespace
} // namespace billiards::samples
