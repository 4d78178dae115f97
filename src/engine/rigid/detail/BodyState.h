#pragma once

#include "engine/rigid/detail/ColliderState.h"

namespace engine::rigid {

struct Rotation {
    double x = 0, y = 0, z = 0, w = 1;

    Quaternion ToFloat() const { return {float(x), float(y), float(z), float(w)}; }
};

struct BodyState {
    BodyDef def;
    Vector3d position, velocity, spin;
    Rotation rotation;
    float drag = 0, angularDrag = 0;
    bool active = true;
    bool kinematic = false;
    bool colliderEnabled = true;
    bool useGravity = true;
    bool heightFrozen = false;
    /// False once the body stands still and overlaps nothing.
    bool awake = true;

    /// Whether it stood still when this step began, and whether two or more others then rested right beside it.
    bool rested = false, packed = false;
    /// How far it can get in what is left of this step.
    double travel = 0;
    /// The colliders that its layer meets within `nearbyBounds`.
    std::vector<const ColliderState*> nearby;
    Bounds nearbyBounds;
    /// The serials of the colliders that its sensor overlaps.
    std::vector<int> sensed;

    bool IsSolid() const { return active && colliderEnabled; }
    bool IsSimulated() const { return awake && active && !kinematic; }
    bool Falls() const { return useGravity && !heightFrozen; }
    double Inertia() const { return 0.4 * def.mass * def.radius * def.radius; }
    Convex Shape() const { return Capsule{position, {}, def.radius}; }
    RigidPart Part() const { return {true, def.tag, def.layer}; }
    void ForgetNearby() { nearbyBounds = {}; }

    /// Keeps only what the body is free to do.
    void SetVelocities(const Vector3d& linear, const Vector3d& angular) {
        velocity = kinematic ? Vector3d() : Vector3d(linear.x, heightFrozen ? 0 : linear.y, linear.z);
        spin = kinematic ? Vector3d() : angular;
    }

    void ApplyDrag(double seconds);
    /// How fast the lowest point slides over a level surface.
    Vector3d SlipOnSupport() const { return {velocity.x + def.radius * spin.z, 0, velocity.z - def.radius * spin.x}; }
    /// Friction with a level surface below, which may change the speed by up to `maxChange`; a body that then rolls
    /// slows by `rollingChange` more, and its rim's speed about the upright falls by `spinningChange`.
    void RubOnSupport(double maxChange, double rollingChange, double spinningChange);
    void Fly(double seconds);
};

} // namespace engine::rigid
