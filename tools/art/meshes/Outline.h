#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

// Flat shapes. Every distance is signed: negative inside.
namespace art {

using namespace engine;

/// The corners of a polygon, counter-clockwise.
using Outline = std::vector<Vector2>;

struct Circle {
    Vector2 centre;
    float radius = 0;

    float DistanceTo(Vector2 point) const { return Distance(point, centre) - radius; }
    Vector2 At(float radians) const { return centre + Vector2(std::cos(radians), std::sin(radians)) * radius; }
};

/// The rectangle with a margin added on every side.
Rect Grown(Rect rect, float margin);

float DistanceToRect(Vector2 point, Rect rect, float cornerRadius = 0);
float DistanceToOutline(Vector2 point, const Outline& outline);

Outline OutlineOf(Rect rect, float cornerRadius = 0);
Outline OutlineOf(Circle circle);

/// The polygon with a circle that crosses its edge bitten out of it.
Outline Without(const Outline& outline, Circle circle);
/// The polygon together with a circle that crosses its edge.
Outline With(const Outline& outline, Circle circle);
/// One polygon for the space between two, slit open where they are nearest.
Outline Between(const Outline& outer, const Outline& inner);

/// Counter-clockwise triangles, as indices of corners. Throws DataError for a polygon that crosses itself.
std::vector<std::array<std::size_t, 3>> Triangulate(const Outline& outline);

} // namespace art
