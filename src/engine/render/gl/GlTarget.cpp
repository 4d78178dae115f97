/*
 * Owns the framebuffer that a frame is drawn into and a second, single-sampled one whose colour is
 * a texture. Drawing goes to the first. UpdateCopy carries its colour to the second whenever the
 * picture must be sampled as a texture, or read while it is multisampled.
 */
#include "engine/render/gl/GlTarget.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

GlTarget::GlTarget(PixelSize size, int samples, const std::shared_ptr<GlTrash>& trash)
    : m_size(size), m_samples(samples), m_color(GlKind::Renderbuffer, trash), m_depth(GlKind::Renderbuffer, trash),
      m_framebuffer(GlKind::Framebuffer, trash), m_copyTexture(GlKind::Texture, trash),
      m_copyFramebuffer(GlKind::Framebuffer, trash) {
    glBindTexture(GL_TEXTURE_2D, m_copyTexture.Name());
    // The format equals that of the colour buffer below, as OpenGL ES demands when a blit resolves
    // several samples into one.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGB8, size.width, size.height);
    // Linear filtering lets a shader blend two neighbouring pixels with one fetch between their
    // centres, which edge smoothing relies on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_copyFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_copyTexture.Name(), 0);

    // The attachments below go to whichever framebuffer is bound, and until here that is the
    // copy's.
    BindForDrawing();
    const auto attach = [&](const GlObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    attach(m_color, GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(m_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("the graphics driver cannot draw {}x{} pixels", size.width, size.height));
}

void GlTarget::BindForReading() const {
    if (m_samples > 0)
        UpdateCopy();
    // Pixels cannot be read straight from a multisampled framebuffer, so the copy takes its place;
    // with 0 samples the drawn buffer serves directly.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_samples > 0 ? m_copyFramebuffer.Name() : m_framebuffer.Name());
}

void GlTarget::BindCopyAsTexture() const {
    UpdateCopy();
    // UpdateCopy leaves the copy bound for drawing. Sampling the texture while drawing into it
    // would be undefined.
    BindForDrawing();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_copyTexture.Name());
}

void GlTarget::UpdateCopy() const {
    const auto [width, height] = m_size;
    // The scissor also clips blits, and would leave old pixels in the copy. It stays off
    // afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_copyFramebuffer.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine
