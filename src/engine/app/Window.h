#pragma once

#include "engine/app/InputEvent.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace engine {

/// What has happened to a window since it was last asked.
struct WindowEvents {
    std::vector<InputEvent> input;
    /// True for restored, false for minimised.
    std::optional<bool> shown;
    bool closed = false;
};

/// An OpenGL ES 3 context, current from its making on, with a window on the desktop or with none.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws std::runtime_error, with a sentence for the user, when there is no display or no such context.
    Window(Kind kind, const std::string& title, PixelSize size);

    PixelSize Size() const;
    /// Smaller, in the same shape, if the desktop has no room for that.
    void Resize(PixelSize size);
    std::optional<float> Dpi() const;
    WindowEvents Poll();
    /// Shows what has been drawn, after waiting for the display if `sync`.
    void Present(bool sync);
    void AllowScreenSaver(bool allow);

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Vector2 ToScreen(int x, int y) const;

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    std::optional<bool> m_sync;
    /// What SDL's own events last said of the left button.
    bool m_sdlHoldsLeft = false;
};

} // namespace engine
