#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "physics/PhysicsTable.h"
#include "physics/driver/PhysicsClient.h"
#include "physics/driver/ShotStatistics.h"

namespace billiards {

class DrawTestTrace;

/// The in-process messages of the physics.
struct PhysicsMsg {
    /// The replay has ended.
    static constexpr const char* ALL_BALLS_STOP = "all_balls_stop";
    /// The replay has brought a potted ball to the bottom; the content is its id, an int.
    static constexpr const char* BALL_TO_POCKET_BOTTOM = "ball_to_pocket_bottom";
    /// There is no room for the cue ball.
    static constexpr const char* CLICK_QUIT = "onClick_quit";
};

/// Drives the table of a match scene by two clocks: an own shot is simulated ahead, within a budget for each frame,
/// and the display clock replays it, or a received shot, on the visible balls. A scene has one, of either kind below.
///
///     own shot:       SetAimHitInfo, StartShot; the client hears of its end; ShootOnWhiteBall when the cue strikes
///     received shot:  SetMovingInfoByNetMsg; ShootOnWhiteBall when the cue strikes
class PhysicsManager : public Component {
public:
    /// Empty outside a match scene.
    static Handle<PhysicsManager> Instance();
    static void SetOverlay(Handle<PhysicsOverlay> overlay);

    /// Names the match to serve. The table itself stands from the start.
    void InitMediator(Handle<PhysicsClient> client) { m_client = client; }

    PhysicsTable& Table() { return m_table; }
    const PhysicsTable& Table() const { return m_table; }
    /// Ball in hand, re-spots, picking.
    BallPlacement& Placement() { return m_table.Placement(); }
    /// The results and the payload of the last own shot.
    ShotSimulation& Shot() { return m_table.Shot(); }
    /// Null for an id that no ball has.
    BallListener* GetBallByID(int ballId) { return m_table.GetBallByID(ballId); }
    float BallRadius() const { return m_table.Measures().ballRadius; }
    float TableHorizontalPosY() const { return m_table.Measures().clothHeight; }
    float BallMass() const { return m_table.Tuning().m_fBallMass; }
    float BallMaxVelocity() const { return m_table.Tuning().m_fBallMaxVelocity; }

    /// Ends whatever runs and racks the balls; see BallPlacement::Rack.
    void OneGameRestart(std::span<const int> ballPosIndex = {});
    /// Stops the simulation and the replay without a word.
    void OneGameEnd();
    /// Prepares a turn; see BallPlacement::PrepareTurn.
    void ShowWaitPlayerShoot(bool firstShoot, bool afterAgainLogin);
    /// Where the ball lies that the shooter is to aim at first; zero when there is none.
    Vector3 GetOneAimBall();
    void ShowByGuideStep(int step) { Placement().ShowByGuideStep(step); }
    void ShowGuideEnd() { OneGameEnd(); }

    /// See PredictAim.
    void SetAimHitInfo(const AimHitInfo& aim) { Shot().SetAimHitInfo(aim); }
    const AimHitInfo& GetAimHitInfo() const { return m_table.Shot().GetAimHitInfo(); }
    /// Begins to simulate an own shot; see StrikeCueBall.
    void StartShot(const Impulse& impulse);
    /// The size of the report that the client has just sent, for the statistics.
    void SetSendMsgLength(std::int64_t bytes) { m_lOneSimulateSendMsgLength = bytes; }
    /// Takes a received shot; bit n of the mask says that ball n dropped in it. Throws std::invalid_argument, with
    /// nothing changed, for a payload of another number of balls.
    void SetMovingInfoByNetMsg(const ShotPayload& payload, std::uint32_t intoPocketMask);
    /// The cue strikes: plays its sound and starts the replay.
    void ShootOnWhiteBall(float powerPercent);

    bool InMove() const { return m_table.Shot().InMove(); }
    bool IsReplaying() const { return m_bIsSyncToRender; }
    /// The display clock: seconds since the cue struck.
    float SyncTime() const { return m_fSyncTime; }

    // For developers

    /// Draws the balls' paths again, as the overlay asks for them.
    void DrawTraceLine();
    void SetBallDrag(float drag) { m_table.Tuning().m_fBallDrag = drag; }
    void SetBallAngularDrag(float drag) { m_table.Tuning().m_fBallAngularDrag = drag; }
    void SetBallStopVelocity(float speed) { m_table.Tuning().m_fBallStopVelocity = speed; }
    /// From the first contact on, the simulation then waits for OnClick_OneStep before every step.
    void SetTestMode(bool on) { m_bTestMode = on; }
    void OnClick_OneStep() { m_stepReleased = m_bTestMode && InMove(); }
    void OnClick_NextFrame() { ScrubTo(m_fSyncTime + MIN_STEP_TIME); }
    void OnClick_PreFrame() { ScrubTo(m_fSyncTime - MIN_STEP_TIME); }

    void OnCreate() override;
    void OnFrame() override;

protected:
    explicit PhysicsManager(TableKind kind) : m_table(kind) {}

private:
    void Simulate(float displayTarget);
    bool MayStep();
    void ReportShotEnd();
    void Replay(float seconds);
    void HoldDisplayBehindSimulation();
    ReplaySounds ShowBallsAtSyncTime();
    void PlaySounds(const ReplaySounds& sounds);
    void ScrubTo(float time);
    void ClearTraces();
    void ShowStatistics() const;

    PhysicsTable m_table;
    Handle<PhysicsClient> m_client;

    bool m_bIsSyncToRender = false;
    float m_fSyncTime = 0;
    bool m_bSimulateToSlow = false;
    /// The length of the shot being shown, when it was received.
    std::optional<float> m_netMoveTime;

    bool m_bTestMode = false;
    bool m_stepReleased = false;
    /// By ball id.
    std::vector<Handle<DrawTestTrace>> m_traces;
    Stopwatch m_sinceShotStart;
    std::int64_t m_lOneSimulateRealUseTick = 0;
    std::int64_t m_lOneSimulateSendMsgLength = 0;
    ShotStatistics m_statistics;
};

class PoolPhysicsManager final : public PhysicsManager {
public:
    PoolPhysicsManager() : PhysicsManager(TableKind::Pool) {}
};

class SnookerPhysicsManager final : public PhysicsManager {
public:
    SnookerPhysicsManager() : PhysicsManager(TableKind::Snooker) {}
};

} // namespace billiards
