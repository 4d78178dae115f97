#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh, each submesh with the material of its slot. Fields: "mesh" and "materials".
class MeshRenderer : public Renderer {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    const Materials& GetMaterials() const { return m_materials; }
    void SetMaterials(Materials materials) { m_materials = std::move(materials); }
    /// The first slot's, which other renderers may share; null when it is empty.
    std::shared_ptr<Material> GetMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    void SetMaterial(std::shared_ptr<Material> material);
    /// The first slot's material, replaced by a copy if anything else holds it, so that changes affect this node alone.
    Material& OwnMaterial();

    void Describe(Fields& fields) override;

private:
    void Draw(const Camera& camera, DrawList& list) const override;

    std::shared_ptr<Mesh> m_mesh;
    Materials m_materials;
};

} // namespace engine
