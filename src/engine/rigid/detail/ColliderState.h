#pragma once

#include "engine/rigid/RigidTypes.h"
#include "engine/rigid/detail/Convex.h"

namespace engine::rigid {

/// A fixed collider, cut into convex pieces in world space.
struct ColliderState {
    struct Piece {
        Convex shape;
        Bounds bounds;
    };

    /// Throws std::out_of_range for a mesh that names a vertex it does not have.
    ColliderState(const ColliderDef& def, int serial);

    std::string name;
    RigidPart part;
    /// Counts up from the world's first collider and is never used again.
    int serial;
    PhysicMaterial material;
    bool isTrigger;
    bool isSensed;
    bool isMesh;
    std::optional<float> railHeight;
    /// Along which a rail grips.
    Vector3d railAxis;
    std::vector<Piece> pieces;
    Bounds bounds;
};

} // namespace engine::rigid
