/*
 * Implements a light handle to a body that lives in a world's state. Each call looks the body up
 * by its id: the getters go through State and convert the result to floats where needed, and the
 * setters go through Wake, so that each change also wakes the body. Changes of velocity are handed
 * to SetVelocities, never written to the fields here.
 */
#include "engine/rigid/RigidBody.h"

#include "engine/rigid/detail/WorldState.h"

namespace engine {

using rigid::BodyState;
using rigid::Vector3d;

// A handle without a world is simply invalid here, whereas State throws for it.
bool RigidBody::IsValid() const {
    return m_world && m_world->bodies.Contains(m_id);
}

const BodyState& RigidBody::State() const {
    if (!m_world)
        throw std::logic_error("an empty rigid body handle was used");
    return m_world->bodies.At(m_id);
}

// Reuses State's lookup and its check for an empty handle, then takes off the const that State
// added.
BodyState& RigidBody::Wake() {
    auto& body = const_cast<BodyState&>(State());
    body.awake = true;
    return body;
}

BodyMotion RigidBody::Motion() const {
    // One lookup serves all four values.
    const BodyState& body = State();
    return {body.position.ToFloat(), body.rotation.ToFloat(), body.velocity.ToFloat(), body.spin.ToFloat()};
}

Vector3 RigidBody::Position() const {
    return State().position.ToFloat();
}
Quaternion RigidBody::Rotation() const {
    return State().rotation.ToFloat();
}
Vector3 RigidBody::Velocity() const {
    return State().velocity.ToFloat();
}
Vector3 RigidBody::AngularVelocity() const {
    return State().spin.ToFloat();
}
float RigidBody::Mass() const {
    return State().def.mass;
}
float RigidBody::Drag() const {
    return State().drag;
}
int RigidBody::Layer() const {
    return State().def.layer;
}
bool RigidBody::IsKinematic() const {
    return State().kinematic;
}
bool RigidBody::IsActive() const {
    return State().active;
}

void RigidBody::SetPosition(Vector3 position) {
    Wake().position = position;
}
void RigidBody::SetRotation(const Quaternion& q) {
    Wake().rotation = {q.x, q.y, q.z, q.w};
}
void RigidBody::SetMass(float mass) {
    Wake().def.mass = mass;
}
void RigidBody::SetActive(bool active) {
    Wake().active = active;
}
void RigidBody::SetColliderEnabled(bool enabled) {
    Wake().colliderEnabled = enabled;
}
void RigidBody::SetUseGravity(bool useGravity) {
    Wake().useGravity = useGravity;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    BodyState& body = Wake();
    // SetVelocities takes both velocities, so the one that should not change is passed back as it
    // is.
    body.SetVelocities(velocity, body.spin);
}

void RigidBody::SetAngularVelocity(Vector3 angularVelocity) {
    BodyState& body = Wake();
    body.SetVelocities(body.velocity, angularVelocity);
}

void RigidBody::AddImpulseAtPosition(Vector3 impulse, Vector3 point) {
    BodyState& body = Wake();
    // The velocity changes by impulse / mass: an impulse of 4 on a mass of 2 adds 2. The spin
    // changes by the cross product of the lever arm and the impulse, over the inertia, so a push
    // in line with the body's position adds none. The mass must not be zero.
    body.SetVelocities(body.velocity + Vector3d(impulse) / body.def.mass,
                       body.spin + Cross(Vector3d(point) - body.position, Vector3d(impulse)) / body.Inertia());
}

void RigidBody::Sleep() {
    BodyState& body = Wake();
    body.SetVelocities({}, {});
    // Wake has just set this flag, so it can only be cleared after that call.
    body.awake = false;
}

void RigidBody::SetDrag(float drag, float angularDrag) {
    BodyState& body = Wake();
    body.drag = drag;
    body.angularDrag = angularDrag;
}

void RigidBody::SetLayer(int layer) {
    BodyState& body = Wake();
    // The layer is checked before it is stored, so a check that throws leaves the old one in
    // place.
    body.def.layer = rigid::CheckedLayer(layer);
    body.ForgetNearby();
}

void RigidBody::SetKinematic(bool kinematic) {
    BodyState& body = Wake();
    body.kinematic = kinematic;
    // The flag is set first, so that SetVelocities takes the same velocities again with the new
    // state in force. SetHeightFrozen follows the same order.
    body.SetVelocities(body.velocity, body.spin);
}

void RigidBody::SetHeightFrozen(bool frozen) {
    BodyState& body = Wake();
    body.heightFrozen = frozen;
    body.SetVelocities(body.velocity, body.spin);
}

} // namespace engine
