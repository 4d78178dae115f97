/*
 * Measures how far a point lies from a capsule, box or triangle, and from that finds when a point
 * on a straight path comes within a given distance. ProximityOf picks the Measure overload for the
 * shape that the variant holds, and TimeToReach calls it afresh at every trial time, turning the
 * gap and the normal into the next step. BoundsOf does the same through the Enclose overloads, so
 * a shape added to the variant needs one of each.
 */
#include "engine/rigid/detail/Convex.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::rigid {
namespace {

/// A graze converges slowest, halving its error each time.
constexpr int kMaxNewtonSteps = 40;

Proximity FromOffset(const Vector3d& offset, double radius) {
    // An offset of zero has no direction, so the x axis stands in and the normal keeps its unit
    // length.
    const double length = offset.Length();
    return {length > 0 ? offset / length : Vector3d(1, 0, 0), length - radius};
}

Proximity Measure(const Capsule& capsule, const Vector3d& point) {
    const Vector3d offset = point - capsule.centre;
    // A zero axis would make the projection below divide 0 by 0.
    if (capsule.halfAxis.IsZero())
        return FromOffset(offset, capsule.radius);
    const double along = std::clamp(Dot(offset, capsule.halfAxis) / capsule.halfAxis.SqrLength(), -1.0, 1.0);
    return FromOffset(offset - capsule.halfAxis * along, capsule.radius);
}

Proximity Measure(const Box& box, const Vector3d& point) {
    Vector3d outside;
    Proximity nearestFace{{}, -1e30};
    int facesPassed = 0;
    for (int i = 0; i < 3; ++i) {
        const double along = Dot(point - box.centre, box.axes[i]);
        const Proximity face{box.axes[i] * std::copysign(1.0, along), std::abs(along) - box.halfSize[i]};
        if (face.distance > nearestFace.distance)
            nearestFace = face;
        if (face.distance > 0) {
            outside += face.normal * face.distance;
            ++facesPassed;
        }
    }
    // Past two or three faces the nearest point is on an edge or corner, so the excesses combine:
    // 3 and 4 beyond two faces give 5, not 4. Otherwise the face with the largest signed distance
    // is the nearest, inside the box too.
    return facesPassed > 1 ? FromOffset(outside, 0) : nearestFace;
}

Proximity Measure(const Triangle& triangle, const Vector3d& point) {
    btVoronoiSimplexSolver regions;
    btSubSimplexClosestResult nearest;
    regions.closestPtPointTriangle(Export<btVector3>(point), Export<btVector3>(triangle.a),
                                   Export<btVector3>(triangle.b), Export<btVector3>(triangle.c), nearest);
    // A triangle has no inside: the distance is never negative, and the normal points to whichever
    // side the point is on.
    return FromOffset(point - Import(nearest.m_closestPointOnSimplex), 0);
}

Vector3d Abs(const Vector3d& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

Bounds Enclose(const Capsule& capsule) {
    return Bounds::Around(capsule.centre, Abs(capsule.halfAxis) + Vector3d(1, 1, 1) * capsule.radius);
}

Bounds Enclose(const Box& box) {
    Vector3d extent;
    for (int i = 0; i < 3; ++i)
        extent += Abs(box.axes[i]) * box.halfSize[i];
    return Bounds::Around(box.centre, extent);
}

Bounds Enclose(const Triangle& triangle) {
    Bounds bounds;
    for (const Vector3d& corner : {triangle.a, triangle.b, triangle.c})
        bounds.Include({corner, corner});
    return bounds;
}

} // namespace

Proximity ProximityOf(const Convex& shape, const Vector3d& point) {
    return std::visit([&](const auto& convex) { return Measure(convex, point); }, shape);
}

Bounds BoundsOf(const Convex& shape) {
    return std::visit([](const auto& convex) { return Enclose(convex); }, shape);
}

// Along a straight path the distance to a convex shape is a convex function of time. Newton's method therefore never
// steps past the impact, and a path that has stopped closing never closes again.
std::optional<double> TimeToReach(const Convex& shape, const Vector3d& start, const Vector3d& velocity, double distance,
                                  double horizon) {
    double time = 0;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const Proximity now = ProximityOf(shape, start + velocity * time);
        const double gap = now.distance - distance;
        // A point that starts within the distance yields 0, even if it is moving away or the
        // horizon is 0.
        if (gap <= kTouchTolerance)
            break;
        const double closing = -Dot(velocity, now.normal);
        if (!(closing > 0))
            return std::nullopt;
        // A gap of 2 closing at 4 adds 0.5 to the time.
        time += gap / closing;
        if (time >= horizon)
            return std::nullopt;
    }
    return time;
}

} // namespace engine::rigid
