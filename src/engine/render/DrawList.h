#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <optional>

namespace engine {

class Material;
class Mesh;
class Texture;

struct BatchVertex {
    /// In world space; in the overlay pass, in pixels from the screen's bottom-left corner.
    Vector3 position;
    Vector2 uv;
    /// With alpha multiplied in: see Color32::Premultiplied.
    Color32 color;
};

/// Multiplies what is drawn by the alpha of a rectangle of a texture.
struct BatchMask {
    const Texture* texture = nullptr;
    Rect uv;
    /// Takes the rectangle from the world to x and y in 0..1.
    Matrix4 worldToUnit;
    /// Shows what is outside the shape instead.
    bool inverted = false;

    bool operator==(const BatchMask&) const = default;
};

struct BatchStyle {
    /// Null draws plain colour.
    const Texture* texture = nullptr;
    bool additive = false;
    /// Lets nearer solid things hide the triangles.
    bool depthTest = false;
    /// In screen pixels.
    std::optional<Rect> clip;
    std::optional<BatchMask> mask;

    bool operator==(const BatchStyle&) const = default;
};

/// Where a blended item comes in its camera's picture: by group, then by order, then from far to near.
struct SortKey {
    /// The order of the outermost sorting group, or the item's own when it is in none.
    int order = 0;
    /// Along the camera's view. Items at equal distances keep the order in which they were added.
    float distance = 0;
    /// For members of sorting groups: further pairs, compared in the same way.
    std::vector<std::pair<int, float>> within;

    bool operator<(const SortKey& other) const;
};

/// What one camera draws in one frame. Textures, meshes and materials must live until the frame is drawn.
/// Neighbouring triangles of one style share a draw call, across items too.
class DrawList {
public:
    /// A submesh, or else a run of batch triangles.
    struct Command {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        int submesh = 0;
        /// Only the fringe that smooths the submesh's outline.
        bool fringe = false;
        Matrix4 localToWorld;
        BatchStyle style;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    /// Starts an item: all that is added until the next one is drawn together, in the order of adding.
    void BeginItem(SortKey key);
    void AddTriangles(const BatchStyle& style, std::span<const BatchVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// Four vertices for each quad, in order round it.
    void AddQuads(const BatchStyle& style, std::span<const BatchVertex> vertices);
    /// Opaque submeshes come before everything blended: by order, then from near to far, as hidden pixels cost little.
    void AddMesh(const Mesh& mesh, int submesh, const Material& material, const Matrix4& localToWorld);

    /// Sorts and merges; each command is then one draw call.
    void Finish();
    void Clear();

    const std::vector<Command>& Commands() const { return m_commands; }
    const std::vector<BatchVertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }

private:
    struct Item {
        SortKey key;
        std::size_t first = 0, end = 0;
    };

    void AddBlended(const Command& command);
    void AddRun(const BatchStyle& style, std::size_t firstIndex);

    std::vector<Item> m_items;
    std::vector<std::pair<std::pair<int, float>, Command>> m_opaque;
    std::vector<Command> m_blended;
    std::vector<std::uint32_t> m_unsortedIndices;
    std::vector<Command> m_commands;
    std::vector<BatchVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace engine
