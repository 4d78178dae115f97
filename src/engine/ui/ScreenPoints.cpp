/*
 * Converts between a node's local plane and the screen through one matrix, undone for the way back
 * by solving for the two coordinates in the plane.
 */
#include "engine/ui/ScreenPoints.h"

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Matrix4 LocalToScreen(const Node& node) {
    const Canvas* canvas = Canvas::RootOf(node);
    return canvas ? canvas->WorldToScreen() * node.LocalToWorld() : node.LocalToWorld();
}

} // namespace

Vector2 ScreenPointToLocalPoint(const Node& node, Vector2 screenPoint) {
    return UnprojectOntoPlane(LocalToScreen(node), screenPoint).value_or(Vector2());
}

Vector2 LocalPointToScreenPoint(const Node& node, Vector2 localPoint) {
    return LocalToScreen(node).TransformPoint(Vector3(localPoint)).XY();
}

bool RectangleContainsScreenPoint(const Node& node, Vector2 screenPoint) {
    const std::optional<Vector2> local = UnprojectOntoPlane(LocalToScreen(node), screenPoint);
    // A node that is scaled flat contains no point.
    return local && node.LocalRect().Contains(*local);
}

Vector2 ScreenCenterOf(const Node& node) {
    return LocalPointToScreenPoint(node, node.LocalRect().Center());
}

std::optional<Vector2> UnprojectOntoPlane(const Matrix4& localToScreen, Vector2 screenPoint) {
    const Vector2 right = localToScreen.Column(0).XY();
    const Vector2 up = localToScreen.Column(1).XY();
    // The offset is x times right plus y times up, and the lines below solve this for x and y.
    const Vector2 offset = screenPoint - localToScreen.Column(3).XY();
    const float area = Cross(right, up);
    if (std::abs(area) < 1e-10f)
        return std::nullopt;
    // With right (2, 0), up (0, 2) and an offset of (6, 4), the area is 4 and the result (12, 8) /
    // 4 = (3, 2).
    return Vector2(Cross(offset, up), Cross(right, offset)) / area;
}

} // namespace engine
