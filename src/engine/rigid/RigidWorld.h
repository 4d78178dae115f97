#pragma once

#include "engine/rigid/RigidBody.h"

#include <memory>
#include <optional>
#include <span>

namespace engine {

namespace rigid {
class Stepper;
}

/// Names a collider to the world that made it. Using it once the collider is destroyed throws std::logic_error.
struct ColliderId {
    rigid::SlotId slot;
};

/// Spheres that move among fixed colliders. The world owns both, moves only when it is stepped, and shares nothing
/// with other worlds. A step is split at every impact, so no speed or step length lets a contact slip through, and the
/// same calls always give the same results.
class RigidWorld {
public:
    explicit RigidWorld(const RigidSettings& settings = {});
    ~RigidWorld();

    RigidBody CreateBody(const BodyDef& def);
    void DestroyBody(const RigidBody& body);

    ColliderId CreateCollider(const ColliderDef& def);
    void DestroyCollider(ColliderId id);
    void SetTrigger(ColliderId id, bool isTrigger);

    /// Layers that ignore each other neither collide nor sense. At first all layers meet.
    void IgnoreLayerCollision(int a, int b, bool ignore);

    /// Advances by `seconds` and tells what began meanwhile, in order of time, a contact of two bodies only once.
    /// The events last until the next step.
    std::span<const RigidEvent> Step(float seconds);

    /// The first body, collider or trigger on one of the layers that a sphere meets along a unit direction.
    /// What it overlaps at the start counts only if it moves further in.
    std::optional<SphereCastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                            RigidLayerMask layers) const;

private:
    std::unique_ptr<rigid::WorldState> m_state;
    std::unique_ptr<rigid::Stepper> m_stepper;
};

} // namespace engine
