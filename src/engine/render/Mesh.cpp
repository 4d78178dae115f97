/*
 * Holds triangle geometry, merges it, and converts it to and from the blob of a record. Encode and
 * Decode mirror each other: three counts, then the arrays in the same order. Decode ends in the
 * Mesh constructor, whose checks the other methods rely on when they slice or follow indices.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshOutline.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// 36 is 12 + 12 + 8 + 4 bytes, so there is no padding. Changing MeshVertex changes the format of
// stored meshes.
static_assert(std::endian::native == std::endian::little && sizeof(MeshVertex) == 36,
              "a mesh's blob is a copy of its arrays");

template <class T>
void WriteArray(Bytes& blob, const std::vector<T>& items) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(items.data());
    blob.insert(blob.end(), first, first + items.size() * sizeof(T));
}

template <class T>
std::vector<T> ReadArray(ByteView& rest, std::size_t count) {
    // Dividing the remaining size, rather than multiplying the count, cannot overflow, and the
    // test comes before a huge count could allocate memory.
    if (count > rest.size() / sizeof(T))
        throw DataError("the mesh is cut short");
    std::vector<T> items(count);
    std::copy_n(rest.begin(), count * sizeof(T), reinterpret_cast<std::uint8_t*>(items.data()));
    rest = rest.subspan(count * sizeof(T));
    return items;
}

} // namespace

void MeshData::Append(const MeshData& other, const Matrix4& matrix) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Normals go through the transposed inverse, which keeps them upright on a surface that is
    // scaled unevenly: scaling x by 2 turns (1, 1, 0) into (0.5, 1, 0) before normalizing.
    const Matrix4 inverse = matrix.AffineInverse();
    for (MeshVertex vertex : other.vertices) {
        const Vector3 n = vertex.normal;
        vertex.position = matrix.TransformPoint(vertex.position);
        vertex.normal =
            Vector3(Dot(inverse.Column(0), n), Dot(inverse.Column(1), n), Dot(inverse.Column(2), n)).Normalized();
        vertices.push_back(vertex);
    }
    // A negative determinant means a reflection, which would turn the triangles' fronts to the
    // back; swapping two corners restores the clockwise order.
    const bool mirrored = Dot(Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0;
    for (std::size_t i = 0; i + 3 <= other.indices.size(); i += 3)
        for (const std::size_t corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2})
            indices.push_back(base + other.indices[i + corner]);
}

Bytes MeshData::Encode() const {
    Bytes blob;
    for (const std::size_t count : {vertices.size(), indices.size(), submeshStarts.size()})
        WriteArray(blob, std::vector{static_cast<std::uint32_t>(count)});
    WriteArray(blob, vertices);
    WriteArray(blob, indices);
    WriteArray(blob, submeshStarts);
    return blob;
}

Mesh::Mesh(MeshData data) : m_data(std::move(data)) {
    const auto& [vertices, indices, starts] = m_data;
    // Starts must be sorted multiples of 3 within the indices. Equal starts are allowed and give
    // an empty submesh.
    const auto splitsTriangle = [&](std::size_t end) { return end % 3 != 0 || end > m_data.indices.size(); };
    if (splitsTriangle(indices.size()) || std::ranges::any_of(starts, splitsTriangle) ||
        !std::ranges::is_sorted(starts))
        throw DataError("the mesh's indices do not make whole triangles");
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size())
        throw DataError("the mesh names a vertex that it lacks");
    for (const MeshVertex& vertex : vertices) {
        if (!vertex.position.IsFinite())
            throw DataError("the mesh has a position that is not finite");
        m_radius = std::max(m_radius, vertex.position.Length());
    }
}

std::shared_ptr<Mesh> Mesh::Decode(const AssetRecord& record, AssetResolver&) {
    ByteView rest = record.blob;
    const auto counts = ReadArray<std::uint32_t>(rest, 3);
    // The braces matter: they evaluate the reads from left to right, and each read moves `rest`
    // on.
    MeshData data{ReadArray<MeshVertex>(rest, counts[0]), ReadArray<std::uint32_t>(rest, counts[1]),
                  ReadArray<std::uint32_t>(rest, counts[2])};
    if (!rest.empty())
        throw DataError("the mesh has bytes left over");
    return std::make_shared<Mesh>(std::move(data));
}

const MeshOutline& Mesh::Outline() const {
    if (!m_outline)
        m_outline = std::make_shared<MeshOutline>(*this);
    return *m_outline;
}

std::span<const std::uint32_t> Mesh::SubmeshIndices(int submesh) const {
    const auto& starts = m_data.submeshStarts;
    // With starts {3, 9} and 12 indices, the submeshes are 0 to 3, 3 to 9 and 9 to 12. A number
    // past the last one makes at() throw.
    const std::size_t first = submesh == 0 ? 0 : starts.at(submesh - 1);
    const std::size_t end = submesh < std::ssize(starts) ? starts[submesh] : m_data.indices.size();
    return std::span(m_data.indices).subspan(first, end - first);
}

} // namespace engine
