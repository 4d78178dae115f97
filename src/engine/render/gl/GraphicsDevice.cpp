/*
 * Implements the graphics device on OpenGL: it asks the driver for its limits once, keeps the
 * painter and the current target, and delivers the finished picture to the window or to a bitmap.
 * Draw comes first, since it creates the target that CopyToWindow and ReadPixels read from.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/render/gl/GlPainter.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::string DriverText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on an error, and a std::string must not be built from that.
    return text ? text : "";
}

int DriverNumber(GLenum name) {
    // A failed query leaves the variable untouched, so the result is then 0.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GraphicsInfo QueryDriver() {
    GraphicsInfo info{DriverText(GL_RENDERER), DriverText(GL_VENDOR), DriverText(GL_VERSION)};
    info.software = info.name.starts_with("llvmpipe") || info.name.starts_with("softpipe");
    info.maxRenderTargets = DriverNumber(GL_MAX_DRAW_BUFFERS);
    return info;
}

} // namespace

class GraphicsDevice::Backend {
public:
    const GlTarget& Target() const {
        if (!target)
            throw std::logic_error("no frame has been drawn yet");
        return *target;
    }

    const GraphicsInfo info = QueryDriver();
    const int maxSamples = DriverNumber(GL_MAX_SAMPLES);
    // The prefix is left out of the search, so the extension matches whether it is listed under
    // EXT or another one.
    const bool hasAnisotropy = DriverText(GL_EXTENSIONS).find("texture_filter_anisotropic") != std::string::npos;
    // Members are initialised in the order of declaration, so this must stay above the painter,
    // which takes it.
    const std::shared_ptr<GlTrash> trash = std::make_shared<GlTrash>();
    GlPainter painter{trash};
    std::optional<GlTarget> target;
};

GraphicsDevice::GraphicsDevice() : m_backend(std::make_unique<Backend>()) {}
GraphicsDevice::~GraphicsDevice() = default;

const GraphicsInfo& GraphicsDevice::Info() const {
    return m_backend->info;
}

FrameStatistics GraphicsDevice::Draw(const Frame& frame) {
    auto& target = m_backend->target;
    const int samples = std::min(frame.multisamples, m_backend->maxSamples);
    // The comparison uses the clamped count. With a limit of 4, a frame that asks for 8 finds a
    // target of 4 and keeps it; comparing the raw 8 would rebuild the target for each frame.
    if (!target || target->Size() != frame.size || target->Samples() != samples)
        target.emplace(frame.size, samples, m_backend->trash);
    m_backend->trash->Empty();
    return m_backend->painter.Paint(frame, *target, frame.anisotropic && m_backend->hasAnisotropy);
}

void GraphicsDevice::CopyToWindow(PixelSize windowSize) {
    const GlTarget& target = m_backend->Target();
    target.BindForReading();
    // This has to follow BindForReading, which may bind the copy for drawing while it updates it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, target.Size().width, target.Size().height, 0, 0, windowSize.width, windowSize.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GraphicsDevice::ReadPixels() {
    const GlTarget& target = m_backend->Target();
    const auto [width, height] = target.Size();
    Bitmap picture(width, height);
    target.BindForReading();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // OpenGL returns the bottom row first, so rows trade places from the outside in. With a height
    // of 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(&picture.At(0, row), &picture.At(0, row) + width, &picture.At(0, height - 1 - row));
    return picture;
}

void GraphicsDevice::Finish() {
    glFinish();
}

} // namespace engine
