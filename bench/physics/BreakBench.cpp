#include "physics/PhysicsTable.h"
#include "physics/table/BoardUnitShape.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

namespace billiards {
namespace {

/// Racks the table and aims at the apex ball, at full power.
Impulse LineUpBreak(PhysicsTable& table) {
    table.Placement().Rack();
    table.Placement().PrepareTurn(false, false);
    const Vector3 cue = table.CueBall().Position();
    const Vector3 direction = table.GetBallByID(1)->Position() - cue;
    table.Shot().SetAimHitInfo(PredictAim(table, cue, direction, 6).info);
    return StrikeCueBall(table, direction, {}, 1);
}

/// From the rack to the last keyframe to send.
void PlayBreaks(benchmark::State& state, TableKind kind) {
    PhysicsTable table(kind);
    for ([[maybe_unused]] auto run : state)
        table.Shot().Play(LineUpBreak(table));
    state.counters["shot_seconds"] = table.Shot().MoveTime();
}

void PoolBreak(benchmark::State& state) {
    PlayBreaks(state, TableKind::Pool);
}
BENCHMARK(PoolBreak)->Unit(benchmark::kMillisecond);

void SnookerBreak(benchmark::State& state) {
    PlayBreaks(state, TableKind::Snooker);
}
BENCHMARK(SnookerBreak)->Unit(benchmark::kMillisecond);

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

/// A table's cloth, cushions and balls in a Bullet world with its default settings. It is spared the insides of the
/// pockets and the recording, so the comparison leans its way.
class StockTable {
public:
    explicit StockTable(const PhysicsTable& table) : m_measures(table.Measures()), m_sphere(m_measures.ballRadius) {
        const TableTuning& tuning = table.Tuning();
        m_world.setGravity({0, -RigidSettings().gravity, 0});
        AddBox(BoardUnitShape::CreateCloth(m_measures, tuning.clothMaterial), tuning.ballMaterial);
        for (const CushionMeasures& cushion : m_measures.cushions) {
            for (const ColliderDef& plate :
                 BoardUnitShape::CreateBoard(cushion, m_measures.BallHeight(), tuning.cushionMaterial, 0))
                AddBox(plate, tuning.ballMaterial);
        }
        for (const BallListener& ball : table.Balls())
            AddBall(ball.Position(), tuning);
    }

    void Play(const Impulse& blow, float seconds) {
        btRigidBody& cue = m_balls.front();
        cue.applyImpulse(ToBullet(blow.impulse), ToBullet(blow.point) - cue.getCenterOfMassPosition());
        for (float time = 0; time < seconds; time += ShotSimulation::kStepSeconds) {
            m_world.stepSimulation(ShotSimulation::kStepSeconds, 0);
            for (btRigidBody& ball : m_balls) {
                if (ball.isInWorld() && HasLeftTheBed(ball.getCenterOfMassPosition()))
                    m_world.removeRigidBody(&ball);
            }
        }
    }

private:
    bool HasLeftTheBed(const btVector3& centre) const {
        return std::abs(centre.x()) > m_measures.boardMaxX || std::abs(centre.z()) > m_measures.boardMaxZ;
    }

    // Bullet multiplies the two sides' friction and bounce, so the ball's share is divided out. It has no curves:
    // each takes its value at rest.
    void AddBox(const ColliderDef& def, const PhysicMaterial& ballMaterial) {
        btBoxShape& shape = m_boxShapes.emplace_back(ToBullet(std::get<BoxShape>(def.shape).size / 2));
        btRigidBody& box = m_boxes.emplace_back(0, nullptr, &shape);
        const auto [x, y, z, w] = def.rotation;
        box.setWorldTransform(btTransform(btQuaternion(x, y, z, w), ToBullet(def.position)));
        box.setFriction(def.material.FrictionAt(0) / std::sqrt(ballMaterial.FrictionAt(0)));
        box.setRestitution(def.material.BouncinessAt(0) / std::sqrt(ballMaterial.BouncinessAt(0)));
        m_world.addRigidBody(&box);
    }

    void AddBall(Vector3 position, const TableTuning& tuning) {
        btVector3 inertia;
        m_sphere.calculateLocalInertia(tuning.m_fBallMass, inertia);
        btRigidBody& ball = m_balls.emplace_back(tuning.m_fBallMass, nullptr, &m_sphere, inertia);
        ball.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
        ball.setFriction(std::sqrt(tuning.ballMaterial.FrictionAt(0)));
        ball.setRestitution(std::sqrt(tuning.ballMaterial.BouncinessAt(0)));
        ball.setDamping(1 - std::exp(-tuning.m_fBallDrag), 1 - std::exp(-tuning.m_fBallAngularDrag));
        ball.setSleepingThresholds(tuning.m_fBallStopVelocity, tuning.m_fBallStopVelocity / m_measures.ballRadius);
        m_world.addRigidBody(&ball);
    }

    const TableMeasures& m_measures;
    btSphereShape m_sphere;
    std::deque<btBoxShape> m_boxShapes;
    std::deque<btRigidBody> m_boxes, m_balls;
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
};

/// The same blow on the same rack, in steps of the same length, for as long as our own break lasts.
void PoolBreakStockBullet(benchmark::State& state) {
    PhysicsTable table(TableKind::Pool);
    table.Shot().Play(LineUpBreak(table));
    const float seconds = table.Shot().MoveTime();
    const Impulse blow = LineUpBreak(table);
    std::optional<StockTable> stock;
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        stock.emplace(table);
        state.ResumeTiming();
        stock->Play(blow, seconds);
    }
    state.counters["shot_seconds"] = seconds;
}
BENCHMARK(PoolBreakStockBullet)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace billiards
