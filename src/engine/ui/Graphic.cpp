/*
 * Keeps a graphic's mesh and rebuilds it on demand: the subclass fills it, the node's enabled
 * vertex effects alter it, and the subclass finishes it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace engine {

Rect Graphic::TouchRect() const {
    const Rect rect = GetNode().LocalRect();
    // The padding counts on both sides: 10 widens 100 units to 120.
    return {rect.Min() - m_touchPadding, rect.Size() + m_touchPadding * 2};
}

const UIMesh& Graphic::GetMesh() {
    const Rect rect = GetNode().LocalRect();
    if (!m_meshDirty && rect == m_meshRect)
        return m_mesh;

    // Cleared before the build, so that a SetMeshDirty call made during it still forces another
    // one.
    m_meshDirty = false;
    m_meshRect = rect;
    m_mesh.Clear();
    Guarded([this] {
        BuildMesh(m_mesh);
        for (const Handle<VertexEffect>& effect : GetNode().GetComponents<VertexEffect>()) {
            if (effect->IsEnabled())
                effect->ModifyMesh(m_mesh);
        }
        FinishMesh(m_mesh);
    });
    return m_mesh;
}

void Graphic::Describe(Fields& fields) {
    fields.Add("color", m_color);
    fields.Add("touchable", m_touchable);
    fields.Add("touchPadding", m_touchPadding);
}

void VertexEffect::SetMeshDirty() {
    if (const Handle<Graphic> graphic = GetNode().GetComponent<Graphic>())
        graphic->SetMeshDirty();
}

} // namespace engine
