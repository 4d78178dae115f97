/*
 * Converts points to and from a box's frame by shift and turn alone, without scaling, so a turned
 * box can be tested and clamped axis by axis.
 */
#include "physics/table/Geometry.h"

namespace billiards {

Vector3 Geometry::GetLocalPosition(Vector3 wordPosition, const Cube& shape) {
    return shape.rotation.Inverse() * (wordPosition - shape.position);
}

Vector3 Geometry::GetWordPosition(Vector3 localPosition, const Cube& shape) {
    return shape.position + shape.rotation * localPosition;
}

bool Geometry::SphereInCube(Vector3 position, float radius, const Cube& cube) {
    const Vector3 local = GetLocalPosition(position, cube);
    const Vector3 half = cube.size / 2;
    return std::abs(local.x) + radius <= half.x && std::abs(local.y) + radius <= half.y &&
           std::abs(local.z) + radius <= half.z;
}

Vector3 Geometry::ClampPositionInCube(Vector3 position, float radius, const Cube& cube) {
    // Returns the input exactly, without rounding from the trip through the box's frame.
    if (SphereInCube(position, radius, cube))
        return position;
    const Vector3 local = GetLocalPosition(position, cube);
    // The radius must not exceed half of any side, or the bounds cross.
    const Vector3 room = cube.size / 2 - Vector3::One() * radius;
    return GetWordPosition(
        {Clamp(local.x, -room.x, room.x), Clamp(local.y, -room.y, room.y), Clamp(local.z, -room.z, room.z)}, cube);
}

} // namespace billiards
