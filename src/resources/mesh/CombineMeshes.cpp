/*
 * Merges the meshes of several nodes into one, so that a single renderer with a single material
 * shows them. The usable renderers are collected first, then their textures go into one atlas, and
 * each part's texture coordinates are moved into its region there before its geometry is appended.
 * Parts, pictures and regions share one order, so a single index links them.
 */
#include "resources/mesh/CombineMeshes.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "resources/mesh/TextureAtlas.h"

namespace billiards {
namespace {

constexpr int kAtlasPaddingPixels = 10;
constexpr int kMaxAtlasPixels = 4096;

std::vector<Handle<MeshRenderer>> TexturedRenderers(const std::vector<Handle<Node>>& nodes) {
    std::vector<Handle<MeshRenderer>> renderers;
    for (const Handle<Node>& node : nodes) {
        // An empty entry in the list counts as a node without a renderer and is logged with an
        // empty name.
        const Handle<MeshRenderer> renderer = node ? node->GetComponent<MeshRenderer>() : nullptr;
        if (renderer && renderer->GetMesh() && renderer->GetMaterial() && renderer->GetMaterial()->texture)
            renderers.push_back(renderer);
        else
            Log::Warning("CombineMeshes: \"{}\" has no textured mesh", node ? node->Path() : "");
    }
    return renderers;
}

// The mesh is taken by value, so the source geometry keeps its own texture coordinates.
MeshData MappedInto(MeshData mesh, const Rect& region) {
    for (MeshVertex& vertex : mesh.vertices)
        vertex.uv = region.At(vertex.uv);
    return mesh;
}

} // namespace

void CombineMeshes::Describe(Fields& fields) {
    fields.Add("objCombines", objCombines);
}

void CombineMeshes::Combine() {
    const std::vector<Handle<MeshRenderer>> parts = TexturedRenderers(objCombines);
    // Must come before parts.front(), which needs at least one part.
    if (parts.empty())
        return;

    std::vector<Bitmap> pictures;
    for (const auto& part : parts)
        pictures.push_back(part->GetMaterial()->texture->Pixels());
    TextureAtlas atlas = TextureAtlas::Pack(std::move(pictures), kAtlasPaddingPixels, kMaxAtlasPixels);
    // A copy, so that the first part's own material keeps its texture for whoever else uses it.
    const auto material = std::make_shared<Material>(*parts.front()->GetMaterial());
    material->texture = std::make_shared<Texture>(std::move(atlas.pixels));

    MeshData merged;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Node& node = parts[i]->GetNode();
        merged.Append(MappedInto(parts[i]->GetMesh()->Geometry(), atlas.regions[i]), node.LocalToWorld());
        node.SetActive(false);
    }

    const auto renderer = GetNode().GetOrAddComponent<MeshRenderer>();
    renderer->SetMesh(std::make_shared<Mesh>(std::move(merged)));
    renderer->SetMaterials({material});
    GetNode().SetLocalEulerAngles({0, -180, 0});
}

} // namespace billiards
