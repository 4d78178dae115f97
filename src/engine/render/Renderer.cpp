/*
 * Registers an enabled renderer with the render scene, and on Collect opens a list item under a
 * sort key that Draw then fills.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Fields.h"

namespace engine {

void Renderer::Collect(const Camera* camera, DrawList& list) {
    if (!camera || !camera->Sees(GetNode().Layer()))
        return;
    SortKey key{m_sortingOrder, camera->DistanceTo(GetNode().Position())};
    // Goes outwards from the innermost group, moving the key so far behind the group's own. Order
    // 3 in a group of order 5 and serial 7 becomes order 5, within {7, 0}, {3, distance}.
    for (const SortingGroup* group = SortingGroup::Around(GetNode()); group; group = group->Outer()) {
        key.within.insert(key.within.begin(), {key.order, key.distance});
        key.order = group->GetSortingOrder();
        key.distance = camera->DistanceTo(group->GetNode().Position());
        key.within.insert(key.within.begin(), {group->Serial(), 0.0f});
    }
    list.BeginItem(std::move(key));
    Draw(*camera, list);
}

void Renderer::Describe(Fields& fields) {
    fields.Add("sortingOrder", m_sortingOrder);
}

void Renderer::OnEnable() {
    RenderScene::Get().Add(*this);
}

void Renderer::OnDisable() {
    RenderScene::Get().Remove(*this);
}

} // namespace engine
