#pragma once

#include "engine/rigid/detail/Vector3d.h"

#include <array>
#include <optional>
#include <variant>

namespace engine::rigid {

/// How near TimeToReach comes to the distance that it is asked for.
inline constexpr double kTouchTolerance = 1e-10;

/// Everything within `radius` of the segment centre ± halfAxis: a sphere when the axis is zero.
struct Capsule {
    Vector3d centre, halfAxis;
    double radius = 0;
};

struct Box {
    Vector3d centre;
    std::array<Vector3d, 3> axes;
    std::array<double, 3> halfSize{};
};

struct Triangle {
    Vector3d a, b, c;

    bool Faces(const Vector3d& point) const { return Dot(Cross(b - a, c - a), point - a) > 0; }
};

using Convex = std::variant<Capsule, Box, Triangle>;

/// Where a point lies from the nearest point of a surface.
struct Proximity {
    /// Of unit length, outwards.
    Vector3d normal;
    /// Negative inside.
    double distance = 0;
};

Proximity ProximityOf(const Convex& shape, const Vector3d& point);
Bounds BoundsOf(const Convex& shape);

/// When a moving point first comes within `distance` of a shape, if that is before `horizon`.
std::optional<double> TimeToReach(const Convex& shape, const Vector3d& start, const Vector3d& velocity, double distance,
                                  double horizon);

} // namespace engine::rigid
