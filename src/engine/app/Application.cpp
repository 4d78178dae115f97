#include "engine/app/Application.h"

#include "engine/Engine.h"
#include "engine/app/AppSettings.h"
#include "engine/app/Display.h"
#include "engine/app/FramePacer.h"
#include "engine/app/Input.h"
#include "engine/app/Script.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Files.h"
#include "engine/packs/BuiltIn.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Registry.h"

#include <SDL_hints.h>
#include <fmt/core.h>

#include <atomic>
#include <charconv>
#include <csignal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr double kScreenshotIntervalSeconds = 2;
constexpr double kMinimisedPollsPerSecond = 20;

Application* g_application = nullptr;

/// Notes SIGINT and SIGTERM while it lives.
class EndSignals {
public:
    EndSignals() { s_received = false; }
    ~EndSignals() {
        std::signal(SIGINT, m_oldInterrupt);
        std::signal(SIGTERM, m_oldTerminate);
    }

    bool Received() const { return s_received; }

private:
    static void Receive(int) { s_received = true; }

    static inline std::atomic<bool> s_received;
    void (*m_oldInterrupt)(int) = std::signal(SIGINT, Receive);
    void (*m_oldTerminate)(int) = std::signal(SIGTERM, Receive);
};

/// Pictures come and go in blocks of megabytes, on several threads. Left to itself, the allocator would raise the size
/// from which a block gets a mapping of its own to the largest block freed so far, and then keep such blocks in its
/// heaps once they are freed, which nearly doubled the memory of a match.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int kOwnMappingBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

std::unique_ptr<Script> ReadScript(const std::string& path) {
    return Within(path, [&] {
        const std::optional<Bytes> text = ReadFile(path);
        if (!text)
            throw DataError("the script cannot be read");
        return std::make_unique<Script>(AsText(*text));
    });
}

} // namespace

std::optional<PixelSize> AppOptions::ParseSize(std::string_view text) {
    const auto parseSide = [](std::string_view digits) {
        int side = 0;
        return std::from_chars(digits.begin(), digits.end(), side).ptr == digits.end() && side <= Bitmap::kMaxSide
                   ? side
                   : 0;
    };
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const PixelSize size{parseSide(text.substr(0, cross)), parseSide(text.substr(cross + 1))};
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

Application::Application(AppOptions options) : m_options(std::move(options)) {
    ReturnLargeBlocksToTheSystem();
    if (!m_options.scriptFile.empty())
        m_script = ReadScript(m_options.scriptFile);
    RegisterComponents(Registry::Global());
    // SDL would turn them into events, which a headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    AppSettings::Current() = {};
    QualitySettings::Current() = {};
    Screen::SetSize(m_options.size);
    if (!m_options.headless) {
        m_display = std::make_unique<Display>(Window::Kind::Desktop, m_options.title, m_options.size);
        Screen::SetSize(m_display->GetWindow().Size());
        Screen::SetDpi(m_display->GetWindow().Dpi().value_or(Screen::Dpi()));
        m_audio = std::make_unique<AudioDevice>();
    }
    m_world = std::make_unique<World>();
    // First of all services, so that the interface has a frame's input within that frame.
    m_world->Get<Input>();
    BuiltIn::OfferScenes(*m_world);
    g_application = this;
}

Application::~Application() {
    m_world.reset();
    g_application = nullptr;
}

Application& Application::Current() {
    if (!g_application)
        throw std::logic_error("There is no application");
    return *g_application;
}

Display& Application::GetDisplay() {
    if (!m_display)
        m_display = std::make_unique<Display>(Window::Kind::Offscreen, m_options.title, PixelSize{1, 1});
    return *m_display;
}

void Application::Run(const std::function<void()>& afterFrame) {
    const EndSignals signals;
    FramePacer pacer;
    while (!m_quitting && !signals.Received()) {
        const double seconds = pacer.WaitForFrame(FramesPerSecond());
        if (!m_options.headless)
            PollWindow();
        if (m_quitting || m_minimised)
            continue;
        m_world->Step(m_options.speed ? kFixedFrameSeconds : seconds);
        if (m_script)
            m_script->Advance(*this);
        if (afterFrame)
            afterFrame();
        SaveTimedScreenshot();
        if (!m_options.headless)
            ShowFrame();
    }
}

bool Application::IsScriptDone() const {
    return !m_script || m_script->IsDone();
}

void Application::SetOrientation(Orientation orientation) {
    const bool portrait = orientation == Orientation::Portrait;
    if (Screen::IsPortrait() == portrait)
        return;
    // From the size asked for, so that a window which had to shrink to stand upright gets that back.
    const auto [shortSide, longSide] = std::minmax(m_options.size.width, m_options.size.height);
    // A square counts as portrait.
    const PixelSize size =
        portrait ? PixelSize{shortSide, longSide} : PixelSize{std::max(longSide, shortSide + 1), shortSide};
    if (!m_options.headless)
        m_display->GetWindow().Resize(size);
    Screen::SetSize(m_options.headless ? size : m_display->GetWindow().Size());
}

double Application::FramesPerSecond() const {
    const int target = AppSettings::Current().targetFrameRate;
    if (m_minimised)
        return kMinimisedPollsPerSecond;
    if (m_options.speed) {
        const bool keepsRealTime = target <= 0 || (m_keepsRealTime && m_keepsRealTime());
        return (keepsRealTime ? std::min(*m_options.speed, 1.0) : *m_options.speed) / kFixedFrameSeconds;
    }
    return target > 0 ? target : AppSettings::kDefaultFrameRate;
}

void Application::PollWindow() {
    Window& window = m_display->GetWindow();
    WindowEvents events = window.Poll();
    Screen::SetSize(window.Size());
    window.AllowScreenSaver(AppSettings::Current().sleepTimeout != AppSettings::kNeverSleep);
    for (InputEvent& event : events.input)
        Input::Get().Post(std::move(event));
    if (events.shown)
        SetMinimised(!*events.shown);
    m_quitting |= events.closed;
}

void Application::SetMinimised(bool minimised) {
    if (minimised == m_minimised.has_value())
        return;
    if (minimised) {
        // The release of a press in progress will go to whatever is under the pointer then, not to this window.
        Input::Get().LosePointer();
        m_minimised.emplace();
    } else {
        // The clock first: on regaining focus the game asks how long it was away.
        Clock::Advance(m_minimised->Seconds());
        m_minimised.reset();
    }
    m_world->SetFocus(!minimised);
}

void Application::ShowFrame() {
    // A sped-up run has more frames than a display can show.
    const bool spedUp = m_options.speed > 1.0;
    if (spedUp && m_sinceShown.Seconds() < kFixedFrameSeconds)
        return;
    m_display->Draw();
    m_display->Present(!spedUp && QualitySettings::Current().vSyncCount > 0);
    m_sinceShown.Restart();
}

Bitmap Application::TakeScreenshot() {
    GetDisplay().Draw();
    return m_display->GetDevice().ReadPixels();
}

void Application::SaveScreenshot(const std::string& path) {
    ReplaceFile(path, TakeScreenshot().EncodePng());
}

void Application::SaveTimedScreenshot() {
    if (!m_options.screenshotFolder.empty() && Clock::Time() >= (m_timedScreenshots + 1) * kScreenshotIntervalSeconds)
        SaveScreenshot(fmt::format("{}/{:04}.png", m_options.screenshotFolder, ++m_timedScreenshots));
}

} // namespace engine
