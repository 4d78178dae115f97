#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Texture;

/// A corner in its node's local units. The colour's alpha is not multiplied in.
struct UIVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// Four corners in order round a convex outline. A triangle repeats its last corner.
using UIQuad = std::array<UIVertex, 4>;

/// The quads of one graphic, drawn in the order in which they were added.
class UIMesh {
public:
    /// Consecutive quads that share a texture and a blend mode.
    struct Run {
        std::shared_ptr<Texture> texture;
        bool additive = false;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    /// Applies to the quads added from now on. No texture means plain colour.
    void UseTexture(std::shared_ptr<Texture> texture, bool additive = false);
    void AddQuad(const UIQuad& quad);
    void AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d) { AddQuad({a, b, c, d}); }
    /// Adds the corners top-left, top-right, bottom-right, bottom-left.
    void AddRect(const Rect& area, const Rect& uv, Color color);
    /// Adds a convex outline as a fan of quads.
    void AddPolygon(std::span<const UIVertex> corners);
    void Clear();

    bool IsEmpty() const { return m_quads.empty(); }
    std::span<UIQuad> Quads() { return m_quads; }
    std::span<const UIQuad> Quads() const { return m_quads; }
    std::span<const UIQuad> Quads(const Run& run) const { return Quads().subspan(run.firstQuad, run.quadCount); }
    std::span<const Run> Runs() const { return m_runs; }

private:
    std::vector<UIQuad> m_quads;
    std::vector<Run> m_runs;
};

} // namespace engine
