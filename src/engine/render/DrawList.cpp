/*
 * Gathers one camera's meshes and batch triangles and turns them into an ordered list of draw
 * calls. BeginItem opens a range of blended commands, the Add methods fill it, and Finish sorts
 * the ranges, rewrites the indices in drawing order and merges neighbours. Vertices stay where
 * they were added; only indices are reordered. Commands and Indices are complete only after
 * Finish.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <utility>

namespace engine {

bool SortKey::operator<(const SortKey& other) const {
    const auto before = [](std::pair<int, float> a, std::pair<int, float> b) {
        // The lower order comes first, but the greater distance, so that far things are painted
        // before near ones.
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    };
    if (order != other.order || distance != other.distance)
        return before({order, distance}, {other.order, other.distance});
    // When one list begins with the whole of the other, the shorter comes first.
    return std::ranges::lexicographical_compare(within, other.within, before);
}

void DrawList::BeginItem(SortKey key) {
    // The range starts empty, and AddBlended moves its end.
    m_items.push_back({std::move(key), m_blended.size(), m_blended.size()});
}

void DrawList::AddTriangles(const BatchStyle& style, std::span<const BatchVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    // The caller counts vertices from 0, the list across all batches: with 10 vertices present,
    // index 2 becomes 12.
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    const std::size_t firstIndex = m_unsortedIndices.size();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices)
        m_unsortedIndices.push_back(base + index);
    AddRun(style, firstIndex);
}

void DrawList::AddQuads(const BatchStyle& style, std::span<const BatchVertex> vertices) {
    const std::size_t firstIndex = m_unsortedIndices.size();
    auto base = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // Two triangles share the diagonal from the first to the third corner. One to three vertices
    // left over at the end get no triangles.
    for (; base + 4 <= m_vertices.size(); base += 4)
        m_unsortedIndices.insert(m_unsortedIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    AddRun(style, firstIndex);
}

void DrawList::AddMesh(const Mesh& mesh, int submesh, const Material& material, const Matrix4& localToWorld) {
    Command command{.mesh = &mesh, .material = &material, .submesh = submesh, .localToWorld = localToWorld};
    // A sphere's outline is blended, so what lies behind it must be there first.
    if (material.blend == Blend::Opaque && material.shader != Shader::Sphere) {
        // Only order and distance rank opaque meshes; the pairs in `within` play no part.
        const SortKey key = m_items.empty() ? SortKey() : m_items.back().key;
        m_opaque.emplace_back(std::pair(key.order, key.distance), command);
        // Set after the solid command was copied, so the submesh is drawn twice: solid among the
        // opaque ones, then its fringe among the blended.
        command.fringe = true;
    }
    AddBlended(command);
}

void DrawList::AddRun(const BatchStyle& style, std::size_t firstIndex) {
    if (const std::size_t count = m_unsortedIndices.size() - firstIndex; count > 0)
        AddBlended({.style = style,
                    .firstIndex = static_cast<std::uint32_t>(firstIndex),
                    .indexCount = static_cast<std::uint32_t>(count)});
}

void DrawList::AddBlended(const Command& command) {
    // Things added before any BeginItem go into an item with the default key, so there is always a
    // last item to extend.
    if (m_items.empty())
        BeginItem({});
    m_blended.push_back(command);
    m_items.back().end = m_blended.size();
}

void DrawList::Finish() {
    // Plain pairs sort upwards, so nearer meshes come first, the reverse of SortKey.
    std::ranges::stable_sort(m_opaque, {}, [](const auto& ranked) { return ranked.first; });
    for (const auto& [rank, command] : std::exchange(m_opaque, {}))
        m_commands.push_back(command);

    // Must be stable, or items with equal keys could change places from one frame to the next.
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    for (const Item& item : m_items) {
        // Taken by value, because firstIndex is changed to the run's place in the sorted indices.
        for (Command command : std::span(m_blended).subspan(item.first, item.end - item.first)) {
            const auto run = std::span(m_unsortedIndices).subspan(command.firstIndex, command.indexCount);
            command.firstIndex = static_cast<std::uint32_t>(m_indices.size());
            m_indices.insert(m_indices.end(), run.begin(), run.end());

            Command* last = m_commands.empty() ? nullptr : &m_commands.back();
            // The previous run ends in m_indices exactly where this one begins, so a longer count
            // covers both. A mesh in between prevents merging, which keeps the drawing order.
            if (last && !last->mesh && !command.mesh && last->style == command.style)
                last->indexCount += command.indexCount;
            else
                m_commands.push_back(command);
        }
    }
    // The commands, vertices and indices stay for the device to read until Clear.
    m_items.clear();
}

void DrawList::Clear() {
    m_items.clear();
    m_opaque.clear();
    m_blended.clear();
    m_unsortedIndices.clear();
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
}

} // namespace engine
