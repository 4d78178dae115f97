/*
 * Keeps enabled masks in the render scene's list and describes to the batch shader the one that
 * cuts a given renderer. SpriteRenderer calls For while it draws, so a change to a mask shows at
 * the next collection.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace engine {

std::optional<BatchMask> SpriteMask::For(const Renderer& renderer) {
    // Masks do not add up: the first match in the list decides alone.
    for (const SpriteMask* mask : RenderScene::Get().masks.Members()) {
        if (!mask->AppliesTo(renderer))
            continue;
        const Sprite& sprite = *mask->m_sprite;
        const Rect rect = SpriteRenderer::LocalRect(sprite, mask->GetNode());
        // Stretches the unit square over the sprite's rectangle. The inverse below therefore takes
        // a world point on the sprite to 0..1 in x and y.
        const Matrix4 unitToLocal = Matrix4::Compose(Vector3(rect.Min()), {}, Vector3(rect.Size(), 1));
        return BatchMask{sprite.GetTexture().get(), sprite.UvRect(),
                         (mask->GetNode().LocalToWorld() * unitToLocal).AffineInverse()};
    }
    return std::nullopt;
}

bool SpriteMask::AppliesTo(const Renderer& renderer) const {
    const SortingGroup* group = SortingGroup::Around(GetNode());
    // The renderer's own order counts, not that of a group around it. With back 0 and front 5,
    // orders 1 to 5 are cut.
    const int order = renderer.GetSortingOrder();
    return m_sprite && order > m_backOrder && order <= m_frontOrder &&
           (!group || renderer.GetNode().IsWithin(group->GetNode()));
}

void SpriteMask::Describe(Fields& fields) {
    fields.Add("sprite", m_sprite);
    fields.Add("frontSortingOrder", m_frontOrder);
    fields.Add("backSortingOrder", m_backOrder);
}

void SpriteMask::OnEnable() {
    RenderScene::Get().masks.Add(this);
}

void SpriteMask::OnDisable() {
    RenderScene::Get().masks.Remove(this);
}

} // namespace engine
