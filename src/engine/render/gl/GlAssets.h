#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

class DrawList;
class Mesh;
struct MeshData;

/// Binds textures and geometry for drawing, and uploads them on first use.
class GlAssets {
public:
    explicit GlAssets(std::shared_ptr<GlTrash> trash);

    /// Needs a driver that can filter so.
    void SetAnisotropic(bool on) { m_anisotropic = on; }
    /// Null binds plain white.
    void BindTexture(const Texture* texture, int unit = 0);
    void BindMesh(const Mesh& mesh);
    /// For triangles that last one draw call.
    void BindPassingMesh(const MeshData& mesh);

    void UploadBatch(const DrawList& list);
    void BindBatch() const { glBindVertexArray(m_batch.array.Name()); }
    /// For shaders that make their own vertices.
    void BindNoVertices() const { glBindVertexArray(0); }

private:
    struct Geometry : GpuCopy {
        explicit Geometry(const std::shared_ptr<GlTrash>& trash)
            : array(GlKind::VertexArray, trash), vertices(GlKind::Buffer, trash), indices(GlKind::Buffer, trash) {}

        template <class Vertex>
        void Upload(const std::vector<Vertex>& vertexData, const std::vector<std::uint32_t>& indexData, GLenum usage);

        GlObject array, vertices, indices;
    };

    std::shared_ptr<GlTrash> m_trash;
    Texture m_white{Bitmap(1, 1, Color32{})};
    Geometry m_batch, m_passingMesh;
    bool m_anisotropic = false;
};

} // namespace engine
