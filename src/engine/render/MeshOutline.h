#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Smooths a mesh's outline without multisampling, which a software renderer cannot afford: along the edges at which
/// the surface turns away from the eye, it adds a fringe that fades out over one pixel.
class MeshOutline {
public:
    struct View {
        Matrix4 localToView;
        bool orthographic = true;
        /// In a perspective view, at a distance of 1.
        float pixelWidth = 1;
    };

    explicit MeshOutline(const Mesh& mesh);

    /// Replaces `fringe` by triangles in the mesh's own space, to be blended with the submesh's material.
    void Trace(const Mesh& mesh, int submesh, bool doubleSided, const View& view, MeshData& fringe) const;

private:
    /// One triangle's side, in that triangle's order.
    struct Edge {
        std::uint32_t from = 0, to = 0, opposite = 0;
        Vector3 normal;
        /// Of the triangle beyond it; zero when there is none.
        Vector3 neighbourNormal;
    };

    /// For each submesh. Edges between triangles of one plane are left out.
    std::vector<std::vector<Edge>> m_edges;
};

} // namespace engine
