#include "engine/app/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/core.h>

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr PixelSize kSmallestWindow{180, 180};

[[noreturn]] void ThrowVideoError(std::string_view action) {
    throw std::runtime_error(fmt::format("Cannot {}: {}.", action, SDL_GetError()));
}

SDL_Window* OpenWindow(const std::string& title, PixelSize size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The graphics device has a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.width,
                                          size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window)
        ThrowVideoError("open a window");
    SDL_SetWindowMinimumSize(window, std::min(size.width, kSmallestWindow.width),
                             std::min(size.height, kSmallestWindow.height));
    return window;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> kKeys = {{SDLK_BACKSPACE, Key::Backspace},
                                                     {SDLK_DELETE, Key::Delete},
                                                     {SDLK_LEFT, Key::Left},
                                                     {SDLK_RIGHT, Key::Right},
                                                     {SDLK_HOME, Key::Home},
                                                     {SDLK_END, Key::End},
                                                     {SDLK_UP, Key::Up},
                                                     {SDLK_DOWN, Key::Down},
                                                     {SDLK_RETURN, Key::Enter},
                                                     {SDLK_KP_ENTER, Key::Enter},
                                                     {SDLK_ESCAPE, Key::Escape}};
    const auto found = kKeys.find(code);
    return found == kKeys.end() ? std::nullopt : std::optional(found->second);
}

/// Where the display server saw the left button go down, in window pixels, if the message tells of that.
std::optional<std::pair<int, int>> LeftPressIn(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == ButtonPress &&
        message.msg.x11.event.xbutton.button == Button1)
        return std::pair(message.msg.x11.event.xbutton.x, message.msg.x11.event.xbutton.y);
#endif
    return std::nullopt;
}

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
/// Keeps every library that the window brought in loaded for the life of the process. The thread sanitizer sets aside
/// what Mesa's software renderer, which is built without it, calls on its own threads only while the renderer stays
/// loaded; and the leak checker's scan of thread-local storage at exit faulted in processes that had unloaded them.
/// The names are gathered first and opened after the walk: the walk holds a loader lock that `dlopen` takes in the
/// other order, so opening inside it could deadlock with another thread's `dlopen`.
void KeepWindowLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* gathered) {
            if (*library->dlpi_name)
                static_cast<std::vector<std::string>*>(gathered)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

} // namespace

Window::Video::Video(Kind kind) {
    // Left to itself, SDL would fall back to a window that nobody can see.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    const char* desktop = chosen && *chosen ? chosen : "x11,wayland";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kind == Kind::Offscreen ? "offscreen" : desktop, SDL_HINT_OVERRIDE);
    // With two players on one desktop, the click that changes windows must count.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowVideoError(kind == Kind::Offscreen ? "draw without a window" : "find a display");
    // For the presses that SDL drops: see Window::Poll.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, const std::string& title, PixelSize size)
    : m_video(kind), m_window(OpenWindow(title, size), SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), SDL_GL_DeleteContext) {
    if (!m_context)
        ThrowVideoError("get OpenGL ES 3.0");
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    KeepWindowLibrariesLoaded();
#endif
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.width, &size.height);
    return size;
}

void Window::Resize(PixelSize size) {
    constexpr float kLargestShare = 0.92f;
    float scale = 1;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(m_window.get()), &room) == 0)
        if (size.width > room.w || size.height > room.h)
            scale = kLargestShare * std::min(1.0f * room.w / size.width, 1.0f * room.h / size.height);
    SDL_RestoreWindow(m_window.get());
    SDL_SetWindowSize(m_window.get(), static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
}

std::optional<float> Window::Dpi() const {
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window.get()), nullptr, &dpi, nullptr) != 0 || !(dpi > 0))
        return std::nullopt;
    return dpi;
}

Vector2 Window::ToScreen(int x, int y) const {
    return {static_cast<float>(x), static_cast<float>(Size().height - y)};
}

WindowEvents Window::Poll() {
    using Type = InputEvent::Type;
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: events.closed = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                events.shown = false;
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                events.shown = true;
            break;
        case SDL_MOUSEMOTION:
            events.input.push_back({Type::PointerMove, ToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT)
                break;
            m_sdlHoldsLeft = event.button.state == SDL_PRESSED;
            events.input.push_back(
                {m_sdlHoldsLeft ? Type::PointerDown : Type::PointerUp, ToScreen(event.button.x, event.button.y)});
            break;
        case SDL_SYSWMEVENT:
            // A release that happens while the window is hidden never reaches it, so SDL goes on counting the button as
            // held and drops the next press as no change. The display server's own report of it comes first.
            if (const auto press = LeftPressIn(*event.syswm.msg); press && m_sdlHoldsLeft)
                events.input.push_back({Type::PointerDown, ToScreen(press->first, press->second)});
            break;
        case SDL_MOUSEWHEEL: events.input.push_back({.type = Type::Scroll, .scroll = event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym))
                events.input.push_back({.type = Type::KeyDown, .key = *key});
            break;
        case SDL_TEXTINPUT: events.input.push_back({.type = Type::Text, .text = event.text.text}); break;
        default: break;
        }
    }
    return events;
}

void Window::Present(bool sync) {
    if (std::exchange(m_sync, sync) != sync)
        SDL_GL_SetSwapInterval(sync ? 1 : 0);
    SDL_GL_SwapWindow(m_window.get());
}

void Window::AllowScreenSaver(bool allow) {
    allow ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
// What the graphics driver keeps for good would count as leaked once it is unloaded, and have no name to go by.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
