#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <climits>

namespace engine {

/// Cuts sprite renderers that ask for it to the shape of a sprite, which lies on this node as theirs do. It applies to
/// the orders above "backSortingOrder" up to "frontSortingOrder", and only within its sorting group if it is in one.
class SpriteMask : public Component {
public:
    /// The first enabled mask that applies to a renderer.
    static std::optional<BatchMask> For(const Renderer& renderer);

    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    int GetFrontSortingOrder() const { return m_frontOrder; }
    void SetFrontSortingOrder(int order) { m_frontOrder = order; }
    int GetBackSortingOrder() const { return m_backOrder; }
    void SetBackSortingOrder(int order) { m_backOrder = order; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AppliesTo(const Renderer& renderer) const;

    std::shared_ptr<Sprite> m_sprite;
    int m_frontOrder = SHRT_MAX;
    int m_backOrder = SHRT_MIN;
};

} // namespace engine
