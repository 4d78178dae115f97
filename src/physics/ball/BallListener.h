#pragma once

#include "engine/rigid/RigidBody.h"
#include "physics/ball/BallReplay.h"

namespace billiards {

class PhysicsTable;
struct PocketTag;

/// A physics ball, never shown: its drag, what it touches, and the keyframes that its visible twin replays.
/// The table owns it.
class BallListener {
public:
    static constexpr int kOnTable = -1;
    /// The pocket of a ball that left the table without being seen to drop here.
    static constexpr int kTakenOff = 7;

    BallListener(PhysicsTable& table, int id, RigidBody body);

    int ID() const { return m_id; }
    RigidBody& Body() { return m_body; }
    const RigidBody& Body() const { return m_body; }
    Vector3 Position() const { return m_body.Position(); }

    /// kOnTable, the pocket 0 to 5 that the ball entered, or kTakenOff.
    int HitPocketId() const { return m_hitPocketId; }
    /// HitPocketId when the last own shot began.
    int LastHitPocketId() const { return m_lastHitPocketId; }
    bool IsOnTable() const { return m_hitPocketId == kOnTable && !m_body.IsKinematic(); }
    /// It entered a pocket in this shot and has yet to reach the bottom.
    bool IsDropping() const { return m_hitPocketId != kOnTable && !m_body.IsKinematic(); }
    /// It touched a cushion, in the last own shot, after the cue ball had touched a ball.
    bool IsHitBoardAfterWhiteBallFirstHit() const { return m_hitBoardAfterFirstHit; }
    bool IsWhiteBallHitOther() const { return m_whiteBallHitOther; }

    // The visible ball

    /// The model must be made for a radius of 0.0335; it is scaled to this ball's.
    void SetTargetBall(Handle<Node> target);
    Handle<Node> TargetBall() const { return m_replay.Target(); }
    /// Shows or hides the visible ball like this one, at its pose.
    void SyncToTargetImmediately() const;
    /// Replays up to a display time. True, once, when that has brought a potted ball to the end of its fall.
    bool SyncToTargetByTime(float passTime, ReplaySounds& sounds);

    // Between shots

    /// Puts the ball on the table, at rest, wherever it was.
    void OneGameRestart(Vector3 position);
    /// The same for the cue ball only, and unless forced only when it is off the table.
    void ResetWhiteBall(Vector3 position, bool force);
    /// Likewise for a snooker colour; the visible ball is left as it is.
    void ResetColorBall(Vector3 position, bool force);
    /// Takes the ball out of play and hides it.
    void TakeOffTable();
    /// Takes a pose from the network, which may put the ball off the table. The visible ball is left as it is.
    void SetPose(const BallPose& pose);

    // Keyframes

    Keyframes::View GetMoveInfos() const { return m_arrMoveInfos; }
    /// The keyframes of the last own shot that are worth sending.
    Keyframes::View GetMoveInfoArr() const { return m_arrMoveInfos_send; }
    /// This ball's share of the report of the last own shot.
    BallTrajectory Trajectory() const;
    /// Goes to the end of a received shot at once and leaves its keyframes for the replay.
    void SetMovingInfoByNetMsg(bool isIntoPocket, const BallTrajectory& trajectory);

    // Called by the simulation

    void SimulateOnBegin();
    void SimulateOnStep(float time);
    void SimulateOnEnd(float totalTime);
    void SetCanCollided(bool canCollide);
    /// A contact began. `other` is the ball that it was with, if any.
    void OnContact(const RigidEvent& contact, BallListener* other);
    void OnPocketPart(PocketTag tag);
    /// The smaller of the two speeds sets the volume.
    void OnHitBall(const BallListener& other, float relativeSpeed, float adjustedSpeed);
    void OnHitBoard(float relativeSpeed, float adjustedSpeed);

private:
    /// What happened in this step; a later event replaces an earlier one.
    struct OneSimulate_HitInfo {
        int iHitState = HitState::kNone;
        float fVelocity = 0;
    };

    void PutOnTable(Vector3 position);
    void Retire();
    void ResetDrag();
    void AdjustDrag(const BodyMotion& motion);
    void OnEnterPocket(int pocketId);
    /// Moves a potted ball to the layer that every wall of the pocket hears.
    void HearAllWalls();
    void CheckSaveMoveInfo(float time, const BodyMotion& motion);

    PhysicsTable& m_table;
    int m_id;
    RigidBody m_body;
    int m_hitPocketId = kOnTable;
    int m_lastHitPocketId = kOnTable;
    bool m_hitBoardAfterFirstHit = false;
    bool m_whiteBallHitOther = false;
    /// It touched the lower mouth wall before that wall could hear it.
    bool m_leansOnMouthWall = false;
    bool m_bNeedSaveMoveInfo = false;
    OneSimulate_HitInfo m_oneSimulate_HitInfo;
    Keyframes::List m_arrMoveInfos;
    Keyframes::List m_arrMoveInfos_send;
    BallReplay m_replay;
};

} // namespace billiards
