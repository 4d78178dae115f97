#pragma once

#include "engine/ui/UIMesh.h"

#include <span>
#include <vector>

// Masks and fills cut geometry on the CPU, so that they never split a draw call.
namespace engine {

/// The side of a line that its unit normal points to.
struct HalfPlane {
    Vector2 normal;
    float offset = 0;

    static HalfPlane Through(Vector2 point, Vector2 normal) { return {normal, Dot(normal, point)}; }
    /// Positive inside.
    float Depth(Vector2 point) const { return Dot(normal, point) - offset; }
    HalfPlane Opposite() const { return {-normal, -offset}; }
    HalfPlane Inset(float distance) const { return {normal, offset + distance}; }
};

/// A convex area.
struct ClipShape {
    std::vector<HalfPlane> sides;
    /// The width of the band inside the outline over which the picture fades out.
    float feather = 0;

    /// The inside of a convex outline of either winding. One without area contains nothing.
    static ClipShape Inside(std::span<const Vector2> outline, float feather = 0);
    bool Contains(Vector2 point) const;
};

/// The outline of a rectangle with round corners; the radius is limited to half the shorter side.
std::vector<Vector2> RoundedOutline(const Rect& area, float radius);

/// Appends what lies inside the shape of every quad of `source`, with its texture.
void AppendClipped(UIMesh& target, const UIMesh& source, const ClipShape& shape);

} // namespace engine
