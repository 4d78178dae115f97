/*
 * Adds a mesh to the draw list, one entry for each submesh that has a material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Fields.h"

namespace engine {

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty())
        m_materials.emplace_back();
    m_materials.front() = std::move(material);
}

Material& MeshRenderer::OwnMaterial() {
    // The pointer that GetMaterial returns is gone before the owners are counted, so a count above
    // 1 means another holder.
    if (!GetMaterial())
        SetMaterial(std::make_shared<Material>());
    else if (m_materials.front().use_count() > 1)
        SetMaterial(std::make_shared<Material>(*m_materials.front()));
    return *m_materials.front();
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mesh", m_mesh);
    fields.Add("materials", m_materials);
}

void MeshRenderer::Draw(const Camera&, DrawList& list) const {
    if (!m_mesh)
        return;
    // Submeshes without a material are not drawn, and surplus materials are ignored.
    for (int slot = 0; slot < m_mesh->SubmeshCount() && slot < std::ssize(m_materials); ++slot)
        if (m_materials[slot])
            list.AddMesh(*m_mesh, slot, *m_materials[slot], GetNode().LocalToWorld());
}

} // namespace engine
