#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a smooth-edged line through points, always turned towards the camera.
///
/// Fields: "points", "color", "startWidth" and "endWidth" (world units, whatever the node's scale), "loop", "depthTest"
/// and "worldSpace" (false: the points move with the node).
class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& GetPoints() const { return m_points; }
    void SetPoints(std::vector<Vector3> points) { m_points = std::move(points); }
    void AddPoint(Vector3 point) { m_points.push_back(point); }
    int PointCount() const { return static_cast<int>(m_points.size()); }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float GetStartWidth() const { return m_startWidth; }
    float GetEndWidth() const { return m_endWidth; }
    void SetWidth(float start, float end);
    void SetWorldSpace(bool worldSpace) { m_worldSpace = worldSpace; }
    /// Joins the last point to the first.
    void SetLoop(bool loop) { m_loop = loop; }

    void Describe(Fields& fields) override;

private:
    void Draw(const Camera& camera, DrawList& list) const override;
    std::vector<Vector3> DistinctWorldPoints() const;

    std::vector<Vector3> m_points;
    Color m_color;
    float m_startWidth = 1;
    float m_endWidth = 1;
    bool m_worldSpace = true;
    bool m_loop = false;
    bool m_depthTest = true;
};

} // namespace engine
