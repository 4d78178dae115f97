#pragma once

#include "engine/render/Frame.h"

#include <memory>
#include <string>

namespace engine {

struct GraphicsInfo {
    std::string name;
    std::string vendor;
    /// Begins with "OpenGL ES".
    std::string version;
    bool software = false;
    int maxRenderTargets = 0;
};

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws frames into a picture of its own. The OpenGL ES 3 context that it was made in must be current for every call,
/// the destructor included.
class GraphicsDevice {
public:
    /// Throws std::runtime_error when the driver refuses a shader.
    GraphicsDevice();
    ~GraphicsDevice();

    const GraphicsInfo& Info() const;

    FrameStatistics Draw(const Frame& frame);
    /// Copies the last picture to the context's window.
    void CopyToWindow(PixelSize windowSize);
    Bitmap ReadPixels();
    /// Waits until the driver has done its drawing.
    void Finish();

private:
    class Backend;
    std::unique_ptr<Backend> m_backend;
};

} // namespace engine
