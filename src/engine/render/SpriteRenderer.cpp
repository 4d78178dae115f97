/*
 * Draws a sprite as one quad in the draw list's batch, with its texture, blending and mask in the
 * batch style. The corners are put into world space here, so quads from different nodes can share
 * a batch.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteMask.h"
#include "engine/scene/Fields.h"

namespace engine {

Rect SpriteRenderer::LocalRect(const Sprite& sprite, const Node& node) {
    // Only a size of 0 by 0 counts as none.
    return node.Size() == Vector2() ? sprite.Bounds() : node.LocalRect();
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("sprite", m_sprite);
    fields.Add("color", m_color);
    fields.Add("additive", m_additive);
    fields.Add("depthTest", m_depthTest);
    fields.Add("mask", m_maskInteraction, {"none", "inside", "outside"});
}

void SpriteRenderer::Draw(const Camera&, DrawList& list) const {
    // Colours are premultiplied, so at alpha 0 even an additive sprite would add nothing.
    if (!m_sprite || m_color.a <= 0)
        return;
    BatchStyle style{.texture = m_sprite->GetTexture().get(), .additive = m_additive, .depthTest = m_depthTest};
    if (m_maskInteraction != MaskInteraction::None) {
        // Where no mask applies, everything counts as outside: Outside draws the whole sprite and
        // Inside draws nothing.
        style.mask = SpriteMask::For(*this);
        if (style.mask)
            style.mask->inverted = m_maskInteraction == MaskInteraction::Outside;
        else if (m_maskInteraction == MaskInteraction::Inside)
            return;
    }

    const Rect rect = LocalRect(*m_sprite, GetNode());
    const Rect uv = m_sprite->UvRect();
    // The same fractions pick a corner in both rectangles, which keeps picture and position
    // matched.
    const auto corner = [&](Vector2 at) {
        return BatchVertex{GetNode().TransformPoint(Vector3(rect.At(at))), uv.At(at), Color32::Premultiplied(m_color)};
    };
    list.AddQuads(style, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

} // namespace engine
