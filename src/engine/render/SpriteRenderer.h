#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Which part of a sprite shows where a sprite mask applies to it.
enum class MaskInteraction { None, Inside, Outside };

/// Draws a blended sprite in its node's x-y plane, seen from both sides; turn the node by 90 degrees about x to lay it
/// on the ground. It fills the node's rectangle, or has its native size when the node has none.
///
/// Fields: "sprite", "color", "additive", "depthTest", "mask" ("none", "inside" or "outside").
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    void SetMaskInteraction(MaskInteraction interaction) { m_maskInteraction = interaction; }

    /// Where a sprite lies on a node.
    static Rect LocalRect(const Sprite& sprite, const Node& node);

    void Describe(Fields& fields) override;

private:
    void Draw(const Camera& camera, DrawList& list) const override;

    std::shared_ptr<Sprite> m_sprite;
    Color m_color;
    bool m_additive = false;
    /// Off, nothing solid can hide it.
    bool m_depthTest = true;
    MaskInteraction m_maskInteraction = MaskInteraction::None;
};

} // namespace engine
