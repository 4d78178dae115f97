/*
 * Collects quads in one list and cuts it into runs, each a first index and a count. UseTexture
 * opens a run; AddQuad, on which the other adders rest, extends the last one.
 */
#include "engine/ui/UIMesh.h"

#include <algorithm>

namespace engine {

void UIMesh::UseTexture(std::shared_ptr<Texture> texture, bool additive) {
    // A run that got no quads is dropped first, so the one before it can go on if it matches.
    if (!m_runs.empty() && m_runs.back().quadCount == 0)
        m_runs.pop_back();
    if (m_runs.empty() || m_runs.back().texture != texture || m_runs.back().additive != additive)
        m_runs.push_back({std::move(texture), additive, m_quads.size(), 0});
}

void UIMesh::AddQuad(const UIQuad& quad) {
    if (m_runs.empty())
        m_runs.emplace_back();
    m_quads.push_back(quad);
    ++m_runs.back().quadCount;
}

void UIMesh::AddRect(const Rect& area, const Rect& uv, Color color) {
    const auto corner = [&](float x, float y) { return UIVertex{area.At({x, y}), uv.At({x, y}), color}; };
    AddQuad(corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0));
}

void UIMesh::AddPolygon(std::span<const UIVertex> corners) {
    // Five corners, 0 to 4, give the quads 0 1 2 3 and 0 3 4 4; fewer than three give none.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2)
        AddQuad(corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]);
}

void UIMesh::Clear() {
    m_quads.clear();
    m_runs.clear();
}

} // namespace engine
