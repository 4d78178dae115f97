/*
 * Flattens the nodes below a root canvas into a list of graphics in drawing order, then answers
 * touches from that same list. Gather hands each child its own copy of the inherited order, alpha,
 * touchability and clip, so siblings do not affect one another. Masks go into m_clips as chains of
 * indices, each leading outwards. HitAt walks the sorted list from its end, so the graphic drawn
 * last is asked first.
 */
#include "engine/ui/draw/GraphicStack.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScreenPoints.h"

#include <algorithm>

namespace engine {
namespace {

/// The UI components of one node, found in a single pass. A disabled canvas counts: it hides its part of the tree.
struct NodeRoles {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;

    explicit NodeRoles(const Node& node) {
        for (const auto& owned : node.ComponentList()) {
            Component* component = owned.get();
            // The first enabled component of a kind gets the role. A disabled one skips this test
            // and can only be claimed as the canvas.
            if (component->IsEnabled() &&
                (Claim(graphic, component) || Claim(group, component) || Claim(mask, component)))
                continue;
            Claim(canvas, component);
        }
    }

    template <class T>
    static bool Claim(T*& role, Component* component) {
        return !role && (role = dynamic_cast<T*>(component));
    }
};

} // namespace

GraphicStack::GraphicStack(const Canvas& root) : m_worldToScreen(root.WorldToScreen()), m_viewport(root.PixelRect()) {
    Gather(root.GetNode(), {});
    // The sort must be stable: graphics of equal order keep tree order, parents before children.
    std::ranges::stable_sort(m_entries, {}, &Entry::sortingOrder);
}

const GraphicStack::Entry* GraphicStack::HitAt(Vector2 point) const {
    if (!m_viewport.Contains(point))
        return nullptr;
    const auto hit =
        std::find_if(m_entries.rbegin(), m_entries.rend(), [&](const Entry& e) { return IsHit(e, point); });
    return hit == m_entries.rend() ? nullptr : &*hit;
}

void GraphicStack::Gather(const Node& node, Entry inherited) {
    const NodeRoles roles(node);
    if (roles.canvas) {
        if (!roles.canvas->IsEnabled())
            return;
        inherited.sortingOrder = roles.canvas->GetSortingOrder();
        // A nested canvas escapes the masks above it, but still inherits alpha and touchability.
        inherited.clip = kUnclipped;
    }
    if (roles.group) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
        inherited.alpha *= roles.group->GetAlpha();
        inherited.touchable &= roles.group->IsTouchable();
    }
    if (roles.mask) {
        // Pushed before the node's own graphic is added, so a mask clips that graphic too.
        m_clips.push_back({roles.mask->ShapeOnScreen(m_worldToScreen), inherited.clip});
        inherited.clip = int(m_clips.size()) - 1;
    }
    if (roles.graphic)
        m_entries.emplace_back(inherited).graphic = roles.graphic;
    for (const auto& child : node.ChildList()) {
        if (child->IsActive())
            Gather(*child, inherited);
    }
}

bool GraphicStack::IsHit(const Entry& entry, Vector2 point) const {
    if (!entry.touchable || !entry.graphic->IsTouchable())
        return false;
    const auto local = UnprojectOntoPlane(m_worldToScreen * entry.graphic->GetNode().LocalToWorld(), point);
    if (!local || !entry.graphic->TouchRect().Contains(*local))
        return false;
    // The point must lie inside each mask of the chain. An outer mask is pushed before its inner
    // ones, so the indices fall and the walk ends.
    for (int clip = entry.clip; clip != kUnclipped; clip = m_clips[clip].outer) {
        if (!m_clips[clip].shape.Contains(point))
            return false;
    }
    return true;
}

} // namespace engine
