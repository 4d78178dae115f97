/*
 * Keeps the bodies and fixed colliders of one world and answers calls on them; moving them is left
 * to the stepper, which works on the same state. Colliders live in a slot store and also in a tree
 * that finds them by bounds, so creating or destroying one updates both. Each body caches the
 * colliders near it, and a change that could make those lists wrong empties them. Sphere casts
 * skip tree and caches and test bodies, then colliders, one by one.
 */
#include "engine/rigid/RigidWorld.h"

#include "engine/rigid/detail/Stepper.h"
#include "engine/rigid/detail/WorldState.h"

namespace engine {

using namespace rigid;

namespace {

/// A sphere that starts in touch with a surface and closes at a smaller angle, in radians, is sliding along it.
constexpr double kSlidingAngle = 1e-4;

// With its bounds emptied, a body queries the tree afresh at its next scan, so no list keeps a
// pointer to a destroyed collider or misses a new one.
void ForgetNearbyColliders(WorldState& world) {
    for (BodyState* body : world.bodies)
        body->ForgetNearby();
}

} // namespace

RigidWorld::RigidWorld(const RigidSettings& settings)
    : m_state(std::make_unique<WorldState>(settings)), m_stepper(std::make_unique<Stepper>(*m_state)) {}

RigidWorld::~RigidWorld() = default;

RigidBody RigidWorld::CreateBody(const BodyDef& def) {
    CheckedLayer(def.layer);
    return {*m_state, m_state->bodies.Add(BodyState{.def = def, .position = def.position})};
}

void RigidWorld::DestroyBody(const RigidBody& body) {
    if (body.m_world != m_state.get())
        throw std::logic_error("a rigid body was handed to a world that does not own it");
    m_state->bodies.Remove(body.m_id);
}

ColliderId RigidWorld::CreateCollider(const ColliderDef& def) {
    CheckedLayer(def.layer);
    const SlotId slot = m_state->colliders.Add(ColliderState(def, m_state->collidersMade++));
    m_state->tree.Insert(m_state->colliders.At(slot));
    ForgetNearbyColliders(*m_state);
    return {slot};
}

void RigidWorld::DestroyCollider(ColliderId id) {
    // The tree goes first, since it finds its leaf through the collider's serial.
    m_state->tree.Remove(m_state->colliders.At(id.slot));
    m_state->colliders.Remove(id.slot);
    ForgetNearbyColliders(*m_state);
}

void RigidWorld::SetTrigger(ColliderId id, bool isTrigger) {
    // Cached lists hold triggers and solids alike and the flag is read at each scan, so they stay
    // valid.
    m_state->colliders.At(id.slot).isTrigger = isTrigger;
}

void RigidWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    m_state->ignoredLayers[CheckedLayer(a)][CheckedLayer(b)] = ignore;
    m_state->ignoredLayers[b][a] = ignore;
    ForgetNearbyColliders(*m_state);
}

std::span<const RigidEvent> RigidWorld::Step(float seconds) {
    return m_stepper->Step(seconds);
}

std::optional<SphereCastHit> RigidWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                    RigidLayerMask layers) const {
    std::optional<SphereCastHit> hit;
    double nearest = maxDistance;
    const auto castAt = [&](const Convex& shape, const RigidPart& part, const std::string& name) {
        const Proximity start = ProximityOf(shape, origin);
        if (start.distance <= radius + kTouchTolerance && -Dot(start.normal, Vector3d(direction)) < kSlidingAngle)
            return;
        // With a unit direction as velocity, the time to reach is a distance; `nearest` as the
        // limit lets only closer hits replace an earlier one.
        if (const auto distance = TimeToReach(shape, origin, direction, radius, nearest)) {
            nearest = *distance;
            const Proximity end = ProximityOf(shape, Vector3d(origin) + Vector3d(direction) * nearest);
            hit = {part, name, static_cast<float>(nearest), end.normal.ToFloat()};
        }
    };
    for (const BodyState* body : m_state->bodies) {
        if (body->IsSolid() && (layers >> body->def.layer & 1))
            castAt(body->Shape(), body->Part(), {});
    }
    for (const ColliderState* collider : m_state->colliders) {
        if (layers >> collider->part.layer & 1) {
            for (const ColliderState::Piece& piece : collider->pieces)
                castAt(piece.shape, collider->part, collider->name);
        }
    }
    return hit;
}

} // namespace engine
