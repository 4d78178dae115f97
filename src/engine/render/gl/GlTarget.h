#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// The picture being drawn: colour and depth, multisampled if asked, and a plain copy of the colour to read from.
class GlTarget {
public:
    GlTarget(PixelSize size, int samples, const std::shared_ptr<GlTrash>& trash);

    PixelSize Size() const { return m_size; }
    int Samples() const { return m_samples; }

    void BindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name()); }
    /// Leaves the finished picture, one sample for each pixel, as the framebuffer to read from.
    void BindForReading() const;
    /// Binds a copy of the picture so far as texture 0, and goes on drawing.
    void BindCopyAsTexture() const;

private:
    void UpdateCopy() const;

    PixelSize m_size;
    int m_samples;
    GlObject m_color, m_depth, m_framebuffer;
    GlObject m_copyTexture, m_copyFramebuffer;
};

} // namespace engine
