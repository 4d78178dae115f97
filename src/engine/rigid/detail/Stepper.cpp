#include "engine/rigid/detail/Stepper.h"

#include <utility>

namespace engine::rigid {
namespace {

/// Flights and impacts in one step. A jam that needs more loses the rest of the step, which lets nothing through.
constexpr int kMaxRounds = 256;
/// An overlap this deep did not come from an impact, and is undone.
constexpr double kOverlapSlop = 4 * kImpactDepth;

bool IsOverlap(const Contact& contact) {
    return contact.gap < -kOverlapSlop;
}

void PushOut(BodyState& body, const Vector3d& direction, double depth, double seconds) {
    // Never so far that the push itself could carry the body through something thin.
    const double distance = std::min({depth, body.def.maxDepenetrationVelocity * seconds, body.def.radius / 4.0});
    body.position += Vector3d(direction.x, body.heightFrozen ? 0 : direction.y, direction.z) * distance;
    body.awake = true;
}

} // namespace

Stepper::Stepper(WorldState& world) : m_world(world), m_finder(world), m_solver(world.settings.bounceThreshold) {}

std::span<const RigidEvent> Stepper::Step(double seconds) {
    m_events.clear();
    std::swap(m_struck, m_struckLastStep);
    m_struck.clear();
    m_packsMarked = false;
    for (BodyState* body : m_world.bodies) {
        if (body->IsSimulated())
            ApplyForces(*body, seconds);
        body->rested = body->velocity.IsZero();
        body->packed = false;
    }

    FlyThroughImpacts(seconds);

    const bool overlapping = std::ranges::any_of(m_contacts, IsOverlap);
    if (overlapping)
        m_finder.Scan(0, m_contacts);
    for (BodyState* body : m_world.bodies)
        body->awake = body->awake && (body->Falls() || !body->velocity.IsZero() || !body->spin.IsZero());
    if (overlapping)
        Separate(seconds);
    return m_events;
}

void Stepper::ApplyForces(BodyState& body, double seconds) {
    const double gravity = m_world.settings.gravity * seconds;
    if (body.Falls())
        body.velocity.y -= gravity;
    body.ApplyDrag(seconds);
    // A frozen height leaves the solver no normal force, and so no friction to make the body roll.
    if (body.heightFrozen && body.useGravity && body.colliderEnabled) {
        if (const ColliderState* support = m_finder.SupportOf(body)) {
            const PhysicMaterial& cloth = support->material;
            const double friction = CombinedFriction(body.def.material, cloth, body.SlipOnSupport().Length());
            const PhysicMaterial& own = body.def.material;
            body.RubOnSupport(friction * gravity, std::max(own.rollingResistance, cloth.rollingResistance) * gravity,
                              std::max(own.spinningResistance, cloth.spinningResistance) * gravity);
        }
    }
}

void Stepper::FlyThroughImpacts(double seconds) {
    double left = seconds;
    for (int round = 0; round < kMaxRounds && left > 0; ++round) {
        const double flight = m_finder.Scan(left, m_contacts);
        if (ResolveImpacts())
            continue;
        for (BodyState* body : m_world.bodies) {
            if (body->IsSimulated()) {
                Sense(*body, flight);
                body->Fly(flight);
            }
        }
        left -= flight;
    }
}

bool Stepper::ResolveImpacts() {
    double fastest = 0;
    for (const Contact& contact : m_contacts)
        fastest = std::max(fastest, contact.ClosingSpeed());
    if (fastest <= kRestingSpeed)
        return false;

    // A blow runs through touching bodies one contact at a time; solved together they would move off as one lump.
    // A gentle push is solved together, or it would echo between them for ever.
    const bool blow = fastest >= m_world.settings.bounceThreshold;
    if (blow)
        std::erase_if(m_contacts, [](const Contact& contact) { return contact.ClosingSpeed() <= kRestingSpeed; });
    if (blow && !std::exchange(m_packsMarked, true))
        m_finder.MarkPackedBodies();
    for (const Contact& contact : m_contacts) {
        if (contact.ClosingSpeed() > kRestingSpeed)
            ReportImpact(contact);
    }
    m_solver.Solve(m_contacts);
    return true;
}

void Stepper::ReportImpact(const Contact& contact) {
    const Pair pair(contact.body, contact.otherBody ? static_cast<const void*>(contact.otherBody) : contact.collider);
    if (std::ranges::count(m_struck, pair))
        return;
    m_struck.push_back(pair);
    // One that presses on from step to step is a single contact.
    if (std::ranges::count(m_struckLastStep, pair))
        return;
    m_events.push_back({RigidEvent::Kind::ContactBegan, contact.body->def.tag,
                        contact.otherBody ? contact.otherBody->Part() : contact.collider->part,
                        contact.normal.ToFloat(), contact.RelativeVelocity().ToFloat()});
}

void Stepper::Sense(BodyState& body, double seconds) {
    const double radius = body.def.sensorRadius;
    m_sensedNow.clear();
    for (const ColliderState* collider : body.nearby) {
        if (!(collider->isTrigger || collider->isSensed) || radius <= 0)
            continue;
        const Bounds swept = Bounds::Around(body.position, radius + body.travel);
        const auto touches = [&](const ColliderState::Piece& piece) {
            return piece.bounds.Overlaps(swept) &&
                   TimeToReach(piece.shape, body.position, body.velocity, radius, seconds).has_value();
        };
        if (!collider->bounds.Overlaps(swept) || !std::ranges::any_of(collider->pieces, touches))
            continue;
        m_sensedNow.push_back(collider->serial);
        if (!std::ranges::count(body.sensed, collider->serial))
            m_events.push_back({RigidEvent::Kind::SensorEntered, body.def.tag, collider->part});
    }
    std::swap(body.sensed, m_sensedNow);
}

void Stepper::Separate(double seconds) {
    for (const Contact& contact : m_contacts) {
        if (!IsOverlap(contact))
            continue;
        const bool bodyMoves = !contact.body->kinematic;
        const bool otherMoves = contact.otherBody && !contact.otherBody->kinematic;
        const double share = (-contact.gap - kImpactDepth) / (bodyMoves && otherMoves ? 2 : 1);
        if (bodyMoves)
            PushOut(*contact.body, contact.normal, share, seconds);
        if (otherMoves)
            PushOut(*contact.otherBody, contact.normal * -1, share, seconds);
    }
}

} // namespace engine::rigid
