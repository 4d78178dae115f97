#include "engine/app/Display.h"

#include "engine/app/Device.h"
#include "engine/render/RenderScene.h"

namespace engine {

Display::Display(Window::Kind kind, const std::string& title, PixelSize size) : m_window(kind, title, size) {
    Device::Current().graphics = m_device.Info();
}

FrameStatistics Display::Draw() {
    RenderScene::Get().BuildFrame(m_frame);
    // In software these would multiply the cost of a frame. Spheres, lines and sprites are smooth without them.
    if (m_device.Info().software) {
        m_frame.multisamples = 0;
        m_frame.anisotropic = false;
    }
    return m_device.Draw(m_frame);
}

void Display::Present(bool sync) {
    m_device.CopyToWindow(m_window.Size());
    m_window.Present(sync);
}

} // namespace engine
