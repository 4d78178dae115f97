/*
 * Builds the rigid world of one table from its measures and tuning, and answers what a shot, the
 * aiming and the placement ask of it. Each ball's body carries the ball's id as its tag, which
 * lets Advance step the world and hand every event to the listener concerned. The balls keep their
 * own state of play from these events. Sweeps and picks query the same world without moving it.
 */
#include "physics/PhysicsTable.h"

#include "physics/table/BoardUnitShape.h"
#include "physics/table/PocketShape.h"
#include "physics/table/TableLayers.h"

#include <algorithm>

namespace billiards {
namespace {

// Across a rack's gaps a break would run down its two edges only, so they count as closed, as a player racks them.
constexpr RigidSettings kWorldSettings{
    .bounceThreshold = 0.01f, .contactOffset = 5e-4f, .clusterGap = 2 * PhysicsTable::kSensorMargin + 1e-4f};

// Keeps the limit above zero when the tuning gives 0. IsMoving compares with >=, so against a
// limit of 0 even a ball at rest would count as moving.
constexpr float kLeastStopSpeed = 1e-4f;

} // namespace

PhysicsTable::PhysicsTable(TableKind kind, const TableTuning& tuning)
    : m_measures(MeasuresOf(kind)), m_tuning(tuning), m_world(kWorldSettings) {
    // The tuning passed in must give this height from the cloth. Only the table's own copy is
    // lifted, so a tuning read back from a table is already shifted.
    m_tuning.m_tfmPermittedSpace.position.y += m_measures.clothHeight;
    InitCollisionMatrix();
    InitBalls();
    InitBoards();
    InitPockets();
    m_placement.Rack();
}

void PhysicsTable::InitCollisionMatrix() {
    for (int a = 0; a < kRigidLayerCount; ++a) {
        for (int b = 0; b <= a; ++b)
            m_world.IgnoreLayerCollision(a, b, !TableLayers::Meet(a, b));
    }
}

void PhysicsTable::InitBalls() {
    // Ids run from 0 without gaps, so an id is at once the index in the vector and the tag of the
    // body. Advance and GetBallByID rely on this.
    m_allBallsListener.reserve(m_measures.ballCount);
    for (int id = 0; id < m_measures.ballCount; ++id) {
        const RigidBody body = m_world.CreateBody({.radius = m_measures.ballRadius,
                                                   .sensorRadius = m_measures.ballRadius + kSensorMargin,
                                                   .mass = m_tuning.m_fBallMass,
                                                   .maxAngularVelocity = m_tuning.m_fBallMaxAngularVelocity,
                                                   .maxDepenetrationVelocity = m_tuning.m_fBallMaxVelocity,
                                                   .material = m_tuning.ballMaterial,
                                                   .tag = id});
        m_allBallsListener.emplace_back(*this, id, body);
    }
}

void PhysicsTable::InitBoards() {
    m_world.CreateCollider(BoardUnitShape::CreateCloth(m_measures, m_tuning.clothMaterial));
    for (const CushionMeasures& cushion : m_measures.cushions) {
        for (const ColliderDef& plate : BoardUnitShape::CreateBoard(
                 cushion, m_measures.BallHeight(), m_tuning.cushionMaterial, m_tuning.cushionNoseHeight))
            m_world.CreateCollider(plate);
    }
}

void PhysicsTable::InitPockets() {
    for (int id = 0; id < kPocketCount; ++id) {
        m_catchSpheres.push_back(m_world.CreateCollider(PocketShape::CreateCatchSphere(m_measures, id)));
        for (const ColliderDef& part : PocketShape::CreateInside(m_measures, id))
            m_world.CreateCollider(part);
    }
}

void PhysicsTable::CopyBallsFrom(const PhysicsTable& other) {
    // Only positions are taken over: the copies lie at rest and unturned, even if the originals
    // are rolling.
    for (BallListener& ball : m_allBallsListener) {
        const BallListener* original = other.GetBallByID(ball.ID());
        if (original && original->IsOnTable())
            ball.OneGameRestart(original->Position());
        else
            ball.TakeOffTable();
    }
}

std::optional<SphereCastHit> PhysicsTable::SweepBall(Vector3 origin, Vector3 direction, float reach) const {
    return m_world.SphereCast(origin, m_measures.ballRadius, direction, reach, TableLayers::kAimMask);
}

const BallListener* PhysicsTable::PickBall(const Ray& ray, float reach) const {
    // A radius of 0 makes the cast a plain ray. The mask holds the object balls' layer alone, so
    // neither the cue ball nor a cushion can block the pick.
    const auto hit = m_world.SphereCast(ray.origin, 0, ray.direction, reach, 1u << TableLayers::LI_COMM_BALL);
    return hit ? GetBallByID(hit->part.tag) : nullptr;
}

bool PhysicsTable::IsMoving(const BodyMotion& motion) const {
    const float stopSpeed = std::max(m_tuning.m_fBallStopVelocity, kLeastStopSpeed);
    const Vector3 rimVelocity = motion.angularVelocity * m_measures.ballRadius;
    return std::max(motion.velocity.SqrLength(), rimVelocity.SqrLength()) >= stopSpeed * stopSpeed;
}

bool PhysicsTable::KeepsTheShotGoing(const BodyMotion& motion) const {
    BodyMotion level = motion;
    level.angularVelocity.y = 0;
    return IsMoving(level);
}

bool PhysicsTable::IsInPermittedSpace(Vector3 position) const {
    return Geometry::SphereInCube(position, m_measures.ballRadius, m_tuning.m_tfmPermittedSpace);
}

void PhysicsTable::SetPocketsOpen(bool open) {
    // As a trigger the sphere reports a ball and lets it through; otherwise it stands in the way
    // like a wall.
    for (const ColliderId sphere : m_catchSpheres)
        m_world.SetTrigger(sphere, open);
}

void PhysicsTable::Advance(float seconds) {
    for (const RigidEvent& event : m_world.Step(seconds)) {
        BallListener& ball = m_allBallsListener[event.bodyTag];
        if (event.kind == RigidEvent::Kind::SensorEntered)
            ball.OnPocketPart(PocketTag::Unpack(event.other.tag));
        else
            ball.OnContact(event, event.other.isBody ? GetBallByID(event.other.tag) : nullptr);
    }
}

} // namespace billiards
