/*
 * Finds the sorting group around a node by climbing its parents, and numbers groups as they are
 * created.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

const SortingGroup* SortingGroup::Around(const Node& node) {
    // A disabled group is passed over, and the search goes on above it.
    for (const Node* step = &node; step; step = step->Parent().Get())
        if (const SortingGroup* group = step->GetComponent<SortingGroup>().Get(); group && group->IsEnabled())
            return group;
    return nullptr;
}

const SortingGroup* SortingGroup::Outer() const {
    // Starting at this node would find this group again.
    const Handle<Node> parent = GetNode().Parent();
    return parent ? Around(*parent) : nullptr;
}

void SortingGroup::Describe(Fields& fields) {
    fields.Add("sortingOrder", m_sortingOrder);
}

void SortingGroup::OnCreate() {
    static int lastSerial = 0;
    m_serial = ++lastSerial;
}

} // namespace engine
