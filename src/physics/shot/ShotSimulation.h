#pragma once

#include "physics/payload/ShotPayload.h"
#include "physics/shot/Aim.h"

#include <functional>

namespace billiards {

class BallListener;

enum class StateOfOneShootSimulate {
    /// Approaching the predicted contact, with only the cue ball and the predicted ball able to collide.
    OSS_BEFOR_FIRST_HIT,
    /// Crossing it in fine steps.
    OSS_FIRST_HITING,
    /// Plain physics.
    OSS_AFTER_FIRST_HIT,
};

/// Simulates a table's own shots, from the blow until all balls rest, and tells what came of the last one.
class ShotSimulation {
public:
    static constexpr float kStepSeconds = 10 * MIN_STEP_TIME;
    /// A shot is ended here, before its times overflow in the report.
    static constexpr float kMaxSeconds = 32.7f;

    explicit ShotSimulation(PhysicsTable& table) : m_table(table) {}

    /// The prediction must be for the direction of the next blow; without one the shot is plain physics throughout.
    void SetAimHitInfo(const AimHitInfo& aim) { m_aimHitInfo = aim; }
    const AimHitInfo& GetAimHitInfo() const { return m_aimHitInfo; }

    void StartShot(const Impulse& impulse);
    /// One step, which ends the shot when nothing moves any more. False when it only changed to the fine steps.
    bool Step();
    /// A whole shot at once.
    void Play(const Impulse& impulse);
    /// Stops every ball where it is; nothing is left to report.
    void Abandon();

    bool InMove() const { return m_inMove; }
    /// The simulation clock: seconds since the blow.
    float MoveTime() const { return m_fMoveTime; }
    StateOfOneShootSimulate Phase() const { return m_stateOfOneShoot; }
    bool IsAfterFirstHit() const { return m_stateOfOneShoot == StateOfOneShootSimulate::OSS_AFTER_FIRST_HIT; }

    /// The first object ball that the cue ball touched; 0 for none.
    int FirstHitIndex() const { return m_iFirstHitIndexOfOneShoot; }
    void SetFirstHitByNet(int firstHitIndex) { m_iFirstHitIndexOfOneShoot = firstHitIndex; }
    /// Snooker: whether that ball was on. Target 0 is a red, 1 any colour, 2 to 7 yellow to black.
    bool IsFirstHitLegal(int targetIndex) const;
    /// The object balls that touched a cushion, each once.
    const std::vector<int>& HitBoardBalls() const { return m_hitBoardBalls; }
    /// Bit n: ball n dropped in this shot.
    std::uint32_t IntoPocketMask() const;
    /// Bit n: ball n touched a cushion after the cue ball's first contact.
    std::uint32_t HitBoardMask() const;
    ShotPayload Payload() const;

    /// Hears of the first object ball as soon as the simulation knows it.
    std::function<void(int ballId)> onFirstHit;

    // Called by the balls

    void CallBack_HitBall(const BallListener& ballSmallNum, const BallListener& ballBigNum);
    void CallBack_HitBoard(const BallListener& ball);

private:
    bool Approach();
    void CrossFirstContact();
    void ForceBallContact(BallListener& cue, BallListener& object);
    void Record(float seconds);
    float DistanceToAim() const;
    bool CheckIsSleeping() const;
    void StopMove();

    PhysicsTable& m_table;
    AimHitInfo m_aimHitInfo;
    /// What the running shot was promised; the aim line may go on changing the other.
    AimHitInfo m_promise;
    StateOfOneShootSimulate m_stateOfOneShoot = StateOfOneShootSimulate::OSS_BEFOR_FIRST_HIT;
    bool m_inMove = false;
    float m_fMoveTime = 0;
    float m_fLenToAimHitCenter = 0;
    int m_iFirstHitIndexOfOneShoot = 0;
    std::vector<int> m_hitBoardBalls;
};

} // namespace billiards
