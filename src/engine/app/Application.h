#pragma once

#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <functional>

namespace engine {

class AudioDevice;
class Display;
class Script;

enum class Orientation { Landscape, Portrait };

struct AppOptions {
    /// Reads "1280x720"; nothing for any other form, or a size that cannot be drawn.
    static std::optional<PixelSize> ParseSize(std::string_view text);

    std::string title = "Billiards";
    PixelSize size = Screen::kDefaultSize;
    /// No window and no sound; nothing is drawn, and no graphics context made, but for screenshots.
    bool headless = false;
    /// Frames of exactly 1/60 s, up to this many times as many a second. Without it, frames take the time they take.
    std::optional<double> speed;
    /// Where to put a picture every two seconds of game time; empty for none.
    std::string screenshotFolder;
    /// Commands to play while it runs (see Script); empty for none.
    std::string scriptFile;
};

/// Owns the world, the window and the loudspeakers, and runs the frames. There is one at a time; making it registers
/// the engine's components, offers the built-in scenes, and resets the screen, the quality settings and the application
/// settings. While the window is minimised no frames run, as on a phone.
class Application {
public:
    static constexpr double kFixedFrameSeconds = 1.0 / 60;

    /// Throws std::runtime_error, with a sentence for the user, when the script is bad or no window can be opened.
    explicit Application(AppOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Throws when there is none.
    static Application& Current();

    World& GetWorld() { return *m_world; }
    /// Made at first use in a headless run.
    Display& GetDisplay();

    /// Runs frames until Quit is called, the window is closed, or the process is told to end by SIGINT or SIGTERM.
    /// Throws ScriptFailure, std::system_error for a screenshot that cannot be saved, and what `afterFrame` throws.
    void Run(const std::function<void()>& afterFrame = {});
    /// Ends Run after this frame.
    void Quit() { m_quitting = true; }
    bool IsQuitting() const { return m_quitting; }

    /// Whether the script has run to its end; true without one.
    bool IsScriptDone() const;

    /// While `condition` holds, a run with a speed keeps real time, as it does while packs load: for waits whose limit
    /// runs on the clock, which the speed would shrink. It is asked before every frame, so it must be cheap.
    void KeepRealTimeWhile(std::function<bool()> condition) { m_keepsRealTime = std::move(condition); }

    /// Swaps the screen's sides if it lies the other way, as turning a phone would.
    void SetOrientation(Orientation orientation);
    /// What the window's own buttons do.
    void SetMinimised(bool minimised);

    /// Draws the world as it is now.
    Bitmap TakeScreenshot();
    /// As a PNG file. Throws std::system_error when that cannot be written.
    void SaveScreenshot(const std::string& path);

private:
    double FramesPerSecond() const;
    void PollWindow();
    void ShowFrame();
    void SaveTimedScreenshot();

    AppOptions m_options;
    std::unique_ptr<Script> m_script;
    std::unique_ptr<AudioDevice> m_audio;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<World> m_world;
    std::function<bool()> m_keepsRealTime;
    bool m_quitting = false;
    /// While the window is minimised: for how long.
    std::optional<Stopwatch> m_minimised;
    Stopwatch m_sinceShown;
    int m_timedScreenshots = 0;
};

} // namespace engine
