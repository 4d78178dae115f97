#pragma once

#include "engine/render/Renderer.h"

namespace engine {

struct LineStyle {
    Color color;
    /// In world units.
    float startWidth = 1;
    float endWidth = 1;
    bool loop = false;
    bool depthTest = true;
};

/// Adds a smooth-edged line through points of the world, turned towards the camera.
void AddLine(DrawList& list, const Camera& camera, std::span<const Vector3> points, const LineStyle& style);

/// Draws such a line.
///
/// Fields: "points", "color", "startWidth" and "endWidth" (world units, whatever the node's scale), "loop", "depthTest"
/// and "worldSpace" (false: the points move with the node).
class LineRenderer : public Renderer {
public:
    void AddPoint(Vector3 point) { m_points.push_back(point); }
    int PointCount() const { return static_cast<int>(m_points.size()); }

    void SetColor(Color color) { m_style.color = color; }
    void SetWidth(float start, float end);

    void Describe(Fields& fields) override;

private:
    void Draw(const Camera& camera, DrawList& list) const override;
    std::vector<Vector3> DistinctWorldPoints() const;

    std::vector<Vector3> m_points;
    LineStyle m_style;
    bool m_worldSpace = true;
};

} // namespace engine
