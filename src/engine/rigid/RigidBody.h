#pragma once

#include "engine/rigid/RigidTypes.h"

namespace engine {

namespace rigid {
struct BodyState;
}

struct BodyMotion {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity, angularVelocity;
};

/// A handle to a body of a RigidWorld, which it must not outlive. Using it once the body is destroyed throws
/// std::logic_error.
class RigidBody {
public:
    RigidBody() = default;

    bool IsValid() const;

    /// Pose and velocities in one call.
    BodyMotion Motion() const;
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 Velocity() const;
    Vector3 AngularVelocity() const;
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    void SetVelocity(Vector3 velocity);
    void SetAngularVelocity(Vector3 angularVelocity);
    /// Changes the velocities at once; `point` is in world space.
    void AddImpulseAtPosition(Vector3 impulse, Vector3 point);
    /// Stops the body, which then costs a step next to nothing until it is moved or hit.
    void Sleep();

    float Mass() const;
    void SetMass(float mass);
    float Drag() const;
    /// Each step of dt divides the velocities by 1 + drag * dt.
    void SetDrag(float drag, float angularDrag);

    int Layer() const;
    void SetLayer(int layer);
    /// A kinematic body stands still, whatever hits it.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);
    /// An inactive body takes no part in steps or casts.
    bool IsActive() const;
    void SetActive(bool active);
    /// With its collider off a body passes through everything; its sensor goes on working.
    void SetColliderEnabled(bool enabled);
    void SetUseGravity(bool useGravity);
    /// A body of frozen height still slides and rolls on the surface beneath it.
    void SetHeightFrozen(bool frozen);

private:
    friend class RigidWorld;

    RigidBody(rigid::WorldState& world, rigid::SlotId id) : m_world(&world), m_id(id) {}
    const rigid::BodyState& State() const;
    /// Whatever is changed may set the body moving.
    rigid::BodyState& Wake();

    rigid::WorldState* m_world = nullptr;
    rigid::SlotId m_id;
};

} // namespace engine
