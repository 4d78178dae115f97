#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuCopy.h"
#include "engine/scene/Asset.h"

namespace engine {

class MeshOutline;

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    /// Multiplies the material's colour: the place for baked light.
    Color32 color;
};

/// Triangles, clockwise when seen from the front.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Where in `indices` each submesh after the first begins. Each submesh has a material of its own.
    std::vector<std::uint32_t> submeshStarts;

    /// Adds the triangles of another mesh, moved by a matrix, to the last submesh.
    void Append(const MeshData& other, const Matrix4& matrix = {});
    /// The blob of a mesh record.
    Bytes Encode() const;
};

/// Record "mesh": no data; the blob holds three 32-bit counts, then the three arrays of MeshData, little-endian.
class Mesh : public Asset {
public:
    /// Throws DataError for an index out of range, a cut triangle or a position that is not finite.
    explicit Mesh(MeshData data);

    static std::shared_ptr<Mesh> Decode(const AssetRecord& record, AssetResolver& resolver);

    const MeshData& Geometry() const { return m_data; }
    int SubmeshCount() const { return static_cast<int>(m_data.submeshStarts.size()) + 1; }
    std::span<const std::uint32_t> SubmeshIndices(int submesh) const;
    /// The distance from the origin to the furthest vertex.
    float Radius() const { return m_radius; }

    /// Worked out at first use.
    const MeshOutline& Outline() const;
    GpuSlot& Gpu() const { return m_gpu; }

private:
    MeshData m_data;
    float m_radius = 0;
    mutable std::shared_ptr<const MeshOutline> m_outline;
    mutable GpuSlot m_gpu;
};

} // namespace engine
