/*
 * Draws the gizmos of the selected node and its children into a camera's draw list. Collect opens
 * one item and hands a painter to each gizmo source, whose calls end in one of two ways: outlines
 * go through Stroke as lines, solid shapes through Fill as triangles. The painter keeps the
 * current colour between calls and borrows the camera and list, so it must not outlive Collect.
 */
#include "engine/overlay/GizmoView.h"

#include "engine/overlay/Gizmos.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

#include <climits>

namespace engine {
namespace {

class GizmoPainter final : public Gizmos {
public:
    GizmoPainter(const Camera& camera, DrawList& list) : m_camera(camera), m_list(list) {}

    void SetColor(Color color) override { m_color = color; }
    void DrawLine(Vector3 from, Vector3 to) override { Stroke({from, to}, false); }

    void DrawWireSphere(Vector3 center, float radius) override {
        const Vector3 x = Vector3::Right() * radius, y = Vector3::Up() * radius, z = Vector3::Forward() * radius;
        // Three circles, one in each coordinate plane, suggest the sphere.
        for (const auto& [u, v] : {std::pair(x, y), std::pair(y, z), std::pair(z, x)})
            Stroke(Circle(center, u, v), true);
    }

    void DrawSphere(Vector3 center, float radius) override {
        // A flat disc spanned by the camera's right and up axes stands in for the ball, without
        // any shading.
        Fill(Circle(center, m_camera.GetNode().Right() * radius, m_camera.GetNode().Up() * radius));
    }

    void DrawCube(Vector3 center, Vector3 size) override {
        const Vector3 half[] = {{size.x / 2, 0, 0}, {0, size.y / 2, 0}, {0, 0, size.z / 2}};
        for (int axis = 0; axis < 3; ++axis) {
            // The other two axes span the face: for axis 0, u is half the height and v half the
            // depth. The four corners below go round the edge, as Fill needs.
            const Vector3 u = half[(axis + 1) % 3], v = half[(axis + 2) % 3];
            for (const Vector3 face : {center + half[axis], center - half[axis]})
                Fill({face - u - v, face + u - v, face + u + v, face - u + v});
        }
    }

private:
    static std::vector<Vector3> Circle(Vector3 center, Vector3 u, Vector3 v) {
        constexpr int kCorners = 48;
        std::vector<Vector3> points;
        // Stops one step short of the full turn, so the first point is not repeated; Stroke's loop
        // flag closes the outline.
        for (int corner = 0; corner < kCorners; ++corner) {
            const float angle = 2 * kPi * static_cast<float>(corner) / kCorners;
            points.push_back(center + u * std::cos(angle) + v * std::sin(angle));
        }
        return points;
    }

    void Stroke(const std::vector<Vector3>& points, bool loop) {
        constexpr float kLinePixels = 1.5f;
        const auto widthAt = [&](Vector3 point) {
            return kLinePixels * m_camera.PixelWidthAt(m_camera.DistanceTo(point));
        };
        // The width is worked out separately for the first and last point, from the distance of
        // each to the camera. `points` must not be empty.
        AddLine(m_list, m_camera, points, {m_color, widthAt(points.front()), widthAt(points.back()), loop, false});
    }

    /// A convex shape.
    void Fill(const std::vector<Vector3>& corners) {
        std::vector<BatchVertex> vertices;
        for (const Vector3 corner : corners)
            vertices.push_back({corner, {}, Color32::Premultiplied(m_color)});
        std::vector<std::uint32_t> indices;
        // A fan around corner 0: four corners give (0, 1, 2) and (0, 2, 3). Fewer than three give
        // no triangle.
        for (std::uint32_t corner = 2; corner < corners.size(); ++corner)
            indices.insert(indices.end(), {0, corner - 1, corner});
        m_list.AddTriangles({}, vertices, indices);
    }

    const Camera& m_camera;
    DrawList& m_list;
    Color m_color;
};

} // namespace

void GizmoView::Collect(const Camera* camera, DrawList& list) {
    if (!camera || !m_selected || !camera->Sees(m_selected->Layer()))
        return;
    // No item can have a higher order than the greatest int.
    list.BeginItem({.order = INT_MAX});
    // One painter serves all sources, so a colour set by one stays for the next until that sets
    // its own; the first starts with white.
    GizmoPainter painter(*camera, list);
    for (const Handle<GizmoSource>& source : m_selected->GetComponentsInChildren<GizmoSource>())
        source->OnDrawGizmosSelected(painter);
}

} // namespace engine
