/*
 * Gives the node's rectangle, with its corners rounded, as a clip shape in screen pixels.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Fields.h"
#include "engine/ui/draw/Clipping.h"

namespace engine {

ClipShape Mask::ShapeOnScreen(const Matrix4& worldToScreen) const {
    constexpr float kSmoothEdgePixels = 1;
    const Matrix4 toScreen = worldToScreen * GetNode().LocalToWorld();
    std::vector<Vector2> outline = RoundedOutline(GetNode().LocalRect(), m_radius);
    // Moving each point of the outline, not just the rectangle's bounds, lets the shape follow a
    // rotated node.
    for (Vector2& point : outline)
        point = toScreen.TransformPoint(Vector3(point)).XY();
    return ClipShape::Inside(outline, m_radius > 0 ? kSmoothEdgePixels : 0);
}

void Mask::Describe(Fields& fields) {
    fields.Add("radius", m_radius);
}

} // namespace engine
