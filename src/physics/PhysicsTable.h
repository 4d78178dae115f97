#pragma once

#include "engine/core/Log.h"
#include "engine/rigid/RigidWorld.h"
#include "physics/ball/BallListener.h"
#include "physics/shot/ShotSimulation.h"
#include "physics/table/BallPlacement.h"
#include "physics/table/TableTuning.h"

namespace billiards {

/// A table with its balls, racked when it is made. It needs no scene and shares nothing with other tables, so a shot
/// can be tried on a private one:
///
///     trial.CopyBallsFrom(table);
///     trial.Shot().SetAimHitInfo(PredictAim(trial, trial.CueBall().Position(), direction, 6).info);
///     trial.Shot().Play(StrikeCueBall(trial, direction, {}, power));
///     const bool pots = trial.Shot().IntoPocketMask() != 0;
class PhysicsTable {
public:
    /// How far beyond its surface a ball notices the parts of a pocket; a pool rack leaves twice this between balls.
    static constexpr float kSensorMargin = 0.0015f;

    explicit PhysicsTable(TableKind kind) : PhysicsTable(kind, TableTuning::For(kind)) {}
    PhysicsTable(TableKind kind, const TableTuning& tuning);

    const TableMeasures& Measures() const { return m_measures; }
    TableTuning& Tuning() { return m_tuning; }
    const TableTuning& Tuning() const { return m_tuning; }
    ShotSimulation& Shot() { return m_shot; }
    const ShotSimulation& Shot() const { return m_shot; }
    BallPlacement& Placement() { return m_placement; }
    const BallPlacement& Placement() const { return m_placement; }

    /// In id order.
    std::span<BallListener> Balls() { return m_allBallsListener; }
    std::span<const BallListener> Balls() const { return m_allBallsListener; }
    std::span<const BallListener> ObjectBalls() const { return Balls().subspan(1); }
    BallListener& CueBall() { return m_allBallsListener[kCueBallId]; }
    const BallListener& CueBall() const { return m_allBallsListener[kCueBallId]; }
    /// Null for an id that no ball has.
    BallListener* GetBallByID(int id) { return HasBall(id) ? &m_allBallsListener[id] : nullptr; }
    const BallListener* GetBallByID(int id) const { return HasBall(id) ? &m_allBallsListener[id] : nullptr; }

    /// Lays the balls out as they lie on another table of the same kind.
    void CopyBallsFrom(const PhysicsTable& other);

    /// The first cushion, pocket or object ball in the way of a ball sent along a unit direction. A ball's tag is its
    /// id.
    std::optional<SphereCastHit> SweepBall(Vector3 origin, Vector3 direction, float reach) const;
    /// The first object ball that a ray of unit direction meets within `reach`, or null.
    const BallListener* PickBall(const Ray& ray, float reach) const;

    /// Whether a ball's speed or the speed of its rim is above the stop speed.
    bool IsMoving(const BodyMotion& motion) const;
    /// Whether a ball can still change the table: as IsMoving, but spin about the upright is left out. On the cloth
    /// that spin only turns a ball where it stands, and side lasts for many seconds on a ball that stops with it.
    bool KeepsTheShotGoing(const BodyMotion& motion) const;
    bool IsInPermittedSpace(Vector3 position) const;

    /// Open pockets take a ball; closed ones are solid.
    void SetPocketsOpen(bool open);
    /// A step of a shot: the balls hear what they touched.
    void Advance(float seconds);
    /// A step between shots, which only eases apart what was put too close.
    void Settle(float seconds) { m_world.Step(seconds); }

    /// Off at first, since a private table would flood the log.
    void SetDiagnostics(bool on) { m_diagnostics = on; }
    template <class... Args>
    void Diagnose(fmt::format_string<Args...> format, Args&&... args) const {
        if (m_diagnostics)
            Log::Info(format, std::forward<Args>(args)...);
    }

private:
    bool HasBall(int id) const { return id >= 0 && id < m_measures.ballCount; }
    void InitCollisionMatrix();
    void InitBalls();
    void InitBoards();
    void InitPockets();

    const TableMeasures& m_measures;
    TableTuning m_tuning;
    RigidWorld m_world;
    std::vector<BallListener> m_allBallsListener;
    std::vector<ColliderId> m_catchSpheres;
    ShotSimulation m_shot{*this};
    BallPlacement m_placement{*this};
    bool m_diagnostics = false;
};

} // namespace billiards
