#pragma once

#include "engine/app/Window.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

/// Draws the current world, into a window or out of sight.
class Display {
public:
    Display(Window::Kind kind, const std::string& title, PixelSize size);

    Window& GetWindow() { return m_window; }
    GraphicsDevice& GetDevice() { return m_device; }

    FrameStatistics Draw();
    /// Shows the last drawing in the window.
    void Present(bool sync);

private:
    Window m_window;
    GraphicsDevice m_device;
    Frame m_frame;
};

} // namespace engine
