/*
 * Supplies the double-precision vector and the axis-aligned box on which the rigid-body geometry
 * is computed. Single-precision vectors convert to Vector3d implicitly, as nothing is lost, while
 * the way back has to be asked for with ToFloat. Export and Import carry vectors to and from a
 * foreign library's class without this header knowing it.
 */
#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace engine::rigid {

/// Impacts are placed to a fraction of a micrometre, which single precision cannot hold on a table metres long.
struct Vector3d {
    double x = 0, y = 0, z = 0;

    constexpr Vector3d() = default;
    constexpr Vector3d(double x, double y, double z) : x(x), y(y), z(z) {}
    constexpr Vector3d(Vector3 v) : x(v.x), y(v.y), z(v.z) {}

    constexpr Vector3d operator+(const Vector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3d operator-(const Vector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    // There is no check for zero: callers that normalise must rule out a zero length first, or the
    // result is not finite.
    constexpr Vector3d operator/(double s) const { return *this * (1 / s); }
    constexpr Vector3d& operator+=(const Vector3d& v) { return *this = *this + v; }

    // The comparison is exact, so a tiny remainder still counts as motion or as an axis.
    constexpr bool IsZero() const { return x == 0 && y == 0 && z == 0; }
    constexpr double SqrLength() const { return x * x + y * y + z * z; }
    double Length() const { return std::sqrt(SqrLength()); }
    constexpr Vector3 ToFloat() const { return {float(x), float(y), float(z)}; }

    friend constexpr double Dot(const Vector3d& a, const Vector3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend constexpr Vector3d Cross(const Vector3d& a, const Vector3d& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

/// For any vector class that is made from three numbers and read by x(), y() and z().
template <class Foreign>
Foreign Export(const Vector3d& v) {
    // The braces forbid narrowing, so a class whose constructor takes floats does not compile
    // here.
    return {v.x, v.y, v.z};
}
template <class Foreign>
Vector3d Import(const Foreign& v) {
    return {v.x(), v.y(), v.z()};
}

/// A box along the axes; a new one is empty.
struct Bounds {
    // The limits start inverted, so the first Include replaces them all, and until then the box
    // overlaps no ordinary one.
    Vector3d min{1e30, 1e30, 1e30}, max{-1e30, -1e30, -1e30};

    static Bounds Around(const Vector3d& centre, const Vector3d& extent) { return {centre - extent, centre + extent}; }
    static Bounds Around(const Vector3d& centre, double reach) { return Around(centre, {reach, reach, reach}); }

    void Include(const Bounds& b) {
        min = {std::min(min.x, b.min.x), std::min(min.y, b.min.y), std::min(min.z, b.min.z)};
        max = {std::max(max.x, b.max.x), std::max(max.y, b.max.y), std::max(max.z, b.max.z)};
    }
    // Boxes that merely share a face count as overlapping.
    bool Overlaps(const Bounds& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.z <= b.max.z && b.min.z <= max.z && min.y <= b.max.y &&
               b.min.y <= max.y;
    }
    bool Contains(const Bounds& b) const {
        return min.x <= b.min.x && b.max.x <= max.x && min.z <= b.min.z && b.max.z <= max.z && min.y <= b.min.y &&
               b.max.y <= max.y;
    }
};

} // namespace engine::rigid
