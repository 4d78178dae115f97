#pragma once

#include "engine/core/Math.h"
#include "foundation/Engine.h"

namespace billiards {

/// A box in the world, by its centre and its full size.
struct Cube {
    Vector3 position;
    Quaternion rotation;
    Vector3 size = Vector3::One();
};

/// Tests in a box's own frame, whose units are the world's.
struct Geometry {
    static Vector3 GetLocalPosition(Vector3 wordPosition, const Cube& shape);
    static Vector3 GetWordPosition(Vector3 localPosition, const Cube& shape);
    /// Touching a face from inside counts as inside.
    static bool SphereInCube(Vector3 position, float radius, const Cube& cube);
    static Vector3 ClampPositionInCube(Vector3 position, float radius, const Cube& cube);
    /// The part of `origin` that is square to `vector`.
    static Vector3 getPerpendicularToVector(Vector3 vector, Vector3 origin) { return ProjectOnPlane(origin, vector); }
};

} // namespace billiards
