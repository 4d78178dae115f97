/*
 * Brings textures and geometry into the current OpenGL context and binds them. A texture or mesh
 * carries its device copy in its own slot, so a bind first checks that the copy belongs to this
 * context, and makes a new one if not. Batches and passing meshes instead reuse two geometries
 * kept here, refilled at each upload. The context must be current for every call that binds or
 * uploads, and for construction.
 */
#include "engine/render/gl/GlAssets.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Shaders.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

constexpr float kAnisotropy = 4;

// BindTexture casts a texture's slot to this type, so nothing else may be put there.
struct TextureCopy : GpuCopy {
    explicit TextureCopy(const std::shared_ptr<GlTrash>& trash) : object(GlKind::Texture, trash) {}

    GlObject object;
    // Mirrors a setting that OpenGL stores with the texture object. A new object starts without
    // the filter, which matches false.
    bool anisotropic = false;
};

// Meshes hold plain colours, but the painter blends with a source factor of GL_ONE, which needs
// colours already multiplied by alpha.
std::vector<MeshVertex> PremultipliedVertices(const MeshData& mesh) {
    std::vector<MeshVertex> vertices = mesh.vertices;
    for (MeshVertex& vertex : vertices)
        vertex.color = Premultiply(vertex.color);
    return vertices;
}

// The levels come ready from the texture, since making them here would take the frame's time, and the driver's own
// mipmaps cost a software renderer more still.
void UploadWhole(const Texture& texture) {
    const TextureOptions& options = texture.Options();
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    const DevicePixels pixels = texture.TakeDevicePixels();
    for (std::size_t level = 0; level < pixels.levels.size(); ++level) {
        const Bitmap& picture = pixels.levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture.Pixels().data());
    }
    // Comes after the last upload, since glTexImage2D has copied its data by the time it returns.
    texture.ReleasePixels();
}

void UploadRows(const Texture& texture, Texture::Rows rows) {
    const std::size_t width = texture.Width();
    // Rows follow each other without gaps: in a picture 10 pixels wide, rows 2..5 are the 30
    // pixels from index 20.
    const auto source = texture.Pixels().Pixels().subspan(rows.first * width, (rows.end - rows.first) * width);
    std::vector<Color32> pixels(source.size());
    std::ranges::transform(source, pixels.begin(), Premultiply);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    // Only level 0 was replaced. The smaller levels would go on showing the old picture.
    if (texture.Options().mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void DeclareAttribute(shaders::Attribute attribute, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Anything but floats is normalised, so colour bytes 0..255 reach the shader as 0..1. The last
    // argument is an offset into the bound vertex buffer, not an address.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

} // namespace

template <class Vertex>
void GlAssets::Geometry::Upload(const std::vector<Vertex>& vertexData, const std::vector<std::uint32_t>& indexData,
                                GLenum usage) {
    // The vertex array must be bound first, because it records the index buffer and the attributes
    // set after it. Each attribute also remembers the vertex buffer that is bound when it is
    // declared.
    glBindVertexArray(array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertexData).size_bytes(), vertexData.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indexData).size_bytes(), indexData.data(), usage);
    DeclareAttribute(shaders::kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DeclareAttribute(shaders::kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DeclareAttribute(shaders::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // Vertices without a normal, such as those of a batch, leave that attribute out.
    if constexpr (requires { &Vertex::normal; })
        DeclareAttribute(shaders::kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
}

// m_trash is declared before the geometries, so it is already filled when they take it.
GlAssets::GlAssets(std::shared_ptr<GlTrash> trash)
    : m_trash(std::move(trash)), m_batch(m_trash), m_passingMesh(m_trash) {}

void GlAssets::BindTexture(const Texture* wanted, int unit) {
    const Texture& texture = wanted ? *wanted : m_white;
    auto& slot = texture.Gpu().copy;
    // Names mean nothing in another context, and the trash tells contexts apart. Replacing such a
    // copy hands its old name to the trash it came from.
    const bool fresh = !slot || !static_cast<TextureCopy&>(*slot).object.BelongsTo(m_trash);
    if (fresh)
        slot = std::make_unique<TextureCopy>(m_trash);
    auto& copy = static_cast<TextureCopy&>(*slot);

    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.object.Name());
    // Taken for a fresh copy too, although that uploads everything; otherwise the same rows would
    // be sent again at the next bind.
    const Texture::Rows rows = texture.TakeChangedRows();
    if (fresh)
        UploadWhole(texture);
    else if (rows.first < rows.end)
        UploadRows(texture, rows);
    // Set only on a change, and only where there are smaller levels to filter between.
    if (texture.Options().mipmaps && copy.anisotropic != m_anisotropic) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, m_anisotropic ? kAnisotropy : 1);
        copy.anisotropic = m_anisotropic;
    }
}

void GlAssets::BindMesh(const Mesh& mesh) {
    auto& slot = mesh.Gpu().copy;
    if (const auto* geometry = static_cast<Geometry*>(slot.get()); geometry && geometry->array.BelongsTo(m_trash)) {
        // The array brings back its buffers and attributes, so this one call is enough.
        glBindVertexArray(geometry->array.Name());
        return;
    }
    auto geometry = std::make_unique<Geometry>(m_trash);
    // Leaves the new array bound, so the mesh is ready to draw on this path as well.
    geometry->Upload(PremultipliedVertices(mesh.Geometry()), mesh.Geometry().indices, GL_STATIC_DRAW);
    slot = std::move(geometry);
}

void GlAssets::BindPassingMesh(const MeshData& mesh) {
    // glBufferData gives the buffer new storage, so a draw still using the previous triangles is
    // not disturbed.
    m_passingMesh.Upload(PremultipliedVertices(mesh), mesh.indices, GL_STREAM_DRAW);
}

void GlAssets::UploadBatch(const DrawList& list) {
    if (!list.Indices().empty())
        m_batch.Upload(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
}

} // namespace engine
