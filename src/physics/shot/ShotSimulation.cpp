/*
 * Runs a shot from the blow to rest and makes its first contact agree with the aim prediction.
 * StartShot fixes the promise and the phase, then each Step advances the table coarsely, finely
 * around the promised contact, and plainly after it. Time passes through Record, which moves the
 * clock and lets the balls sample themselves. The prediction has to be set before StartShot, and
 * the results are gathered from the balls and from what their callbacks stored.
 */
#include "physics/shot/ShotSimulation.h"

#include "physics/PhysicsTable.h"

#include <algorithm>

namespace billiards {
namespace {

using enum StateOfOneShootSimulate;

constexpr float kInstantSeconds = 1e-6f;
/// The promised ball always visibly moves.
constexpr float kLeastForcedSpeed = 0.02f;
constexpr float kNoSpeed = 1e-6f;
/// How much of the cue ball's remaining speed is heard in the first contact.
constexpr float kCueSoundShare = 0.2f;

} // namespace

void ShotSimulation::StartShot(const Impulse& impulse) {
    m_promise = m_aimHitInfo;
    if (m_promise.iAimHitType == AimHitInfo::kBall && !m_table.GetBallByID(m_promise.iBallID))
        m_promise.Reset();
    // Set before the loop below, which reads the phase through IsAfterFirstHit. A promised ball
    // that does not exist has been dropped by now, so such a shot starts as plain physics.
    m_stateOfOneShoot = m_promise.iAimHitType == AimHitInfo::kNothing ? OSS_AFTER_FIRST_HIT : OSS_BEFOR_FIRST_HIT;
    m_inMove = true;
    m_fMoveTime = 0;
    m_iFirstHitIndexOfOneShoot = 0;
    m_hitBoardBalls.clear();

    m_table.Settle(MIN_STEP_TIME);
    m_table.SetPocketsOpen(true);
    for (BallListener& ball : m_table.Balls()) {
        const bool promised = m_promise.iAimHitType == AimHitInfo::kBall && ball.ID() == m_promise.iBallID;
        ball.SimulateOnBegin();
        // Until the promised contact no other ball may collide, so none can turn the cue ball
        // aside on its way.
        ball.SetCanCollided(ball.ID() == kCueBallId || promised || IsAfterFirstHit());
    }
    // The blow comes last, so settling and SimulateOnBegin still meet the table as it was before
    // the shot.
    m_table.CueBall().Body().AddImpulseAtPosition(impulse.impulse, impulse.point);
}

bool ShotSimulation::Step() {
    if (m_stateOfOneShoot == OSS_BEFOR_FIRST_HIT) {
        if (!Approach())
            return false;
    } else if (m_stateOfOneShoot == OSS_FIRST_HITING) {
        CrossFirstContact();
    } else {
        m_table.Advance(kStepSeconds);
        Record(kStepSeconds);
    }
    // The last step may pass the limit by up to 0.005 s, which still fits: 65535 units of 0.0005 s
    // are 32.7675 s.
    if (m_fMoveTime >= kMaxSeconds || CheckIsSleeping())
        StopMove();
    return true;
}

void ShotSimulation::Play(const Impulse& impulse) {
    StartShot(impulse);
    // Loops on the flag and not on Step's result, since that is also false at a mere change of
    // phase.
    while (m_inMove)
        Step();
}

void ShotSimulation::Abandon() {
    m_inMove = false;
    for (BallListener& ball : m_table.Balls())
        ball.Body().Sleep();
}

bool ShotSimulation::Approach() {
    const bool first = m_fMoveTime == 0;
    // Switches once the next coarse step could reach the contact: at 4 m/s it covers 20 mm. The
    // first call skips this test and advances, so `m_fLenToAimHitCenter` is set before
    // CrossFirstContact compares against it.
    if (!first && DistanceToAim() <= kStepSeconds * m_table.CueBall().Body().Velocity().Length()) {
        m_table.Diagnose("try ajust test  set to OSS_FIRST_HITING");
        m_stateOfOneShoot = OSS_FIRST_HITING;
        return false;
    }
    const float seconds = first ? kInstantSeconds : kStepSeconds;
    m_table.Advance(seconds);
    m_fLenToAimHitCenter = DistanceToAim();
    Record(seconds);
    return true;
}

void ShotSimulation::CrossFirstContact() {
    m_table.Advance(MIN_STEP_TIME);
    const float distance = DistanceToAim();
    // While the distance shrinks, the contact lies ahead. The first fine step that brings no gain
    // means that the cue ball has reached it, passed it or been turned away.
    if (distance < m_fLenToAimHitCenter) {
        m_fLenToAimHitCenter = distance;
        Record(MIN_STEP_TIME);
        return;
    }

    m_table.Diagnose("try ajust test  set to OSS_AFTER_FIRST_HIT {} {}", distance, m_fLenToAimHitCenter);
    m_stateOfOneShoot = OSS_AFTER_FIRST_HIT;
    BallListener& cue = m_table.CueBall();
    if (m_promise.iAimHitType == AimHitInfo::kBall) {
        ForceBallContact(cue, *m_table.GetBallByID(m_promise.iBallID));
    } else {
        // Only a cushion promise gets here, as a shot without a promise skips this phase. The
        // contact is reported, but the velocity stays as the physics left it.
        const float speed = cue.Body().Velocity().Length();
        cue.OnHitBoard(speed, speed);
        m_table.Diagnose("try ajust test hit board");
    }
    // Recorded after the contact is forced, so that this sample sees the corrected velocities.
    Record(2 * MIN_STEP_TIME);
    for (BallListener& ball : m_table.Balls())
        ball.SetCanCollided(true);
}

void ShotSimulation::ForceBallContact(BallListener& cue, BallListener& object) {
    // Both velocities are read before anything is changed: a moving object ball shows that the
    // physics has already made the hit.
    const Vector3 cueVelocity = cue.Body().Velocity();
    const Vector3 objectVelocity = object.Body().Velocity();
    CallBack_HitBall(cue, object);
    cue.OnHitBall(object, (cueVelocity + objectVelocity).Length(),
                  objectVelocity.Length() + kCueSoundShare * cueVelocity.Length());
    object.OnHitBall(cue, 0, 0);

    const Vector3 promised = m_promise.v3HitBallDir.Normalized();
    float speed = objectVelocity.Length();
    if (speed == 0) {
        // The cue ball slipped past: it hands over what a hit would have.
        speed = Dot(cueVelocity, promised);
        // Subtracting that share leaves the cue ball its sideways motion: at 2 m/s and 60 degrees
        // from the promised line, it gives away 1 m/s and keeps 1.73 m/s.
        cue.Body().SetVelocity(cueVelocity - promised * speed);
    }
    const float sense = speed < -kNoSpeed ? -1 : 1;
    // The object ball keeps its speed, but its direction is replaced by the promised one. A speed
    // of 0.005 m/s is raised to 0.02 m/s, and a clearly negative one sends the ball backwards
    // along the line.
    object.Body().SetVelocity(promised * (sense * std::max(std::abs(speed), kLeastForcedSpeed)));
    object.Body().SetAngularVelocity({});

    m_table.Diagnose("ajust test : ball {0} volecity = {1}", cue.ID(), cue.Body().Velocity().Length());
    m_table.Diagnose("ajust test : ball {0} volecity = {1} {2}", object.ID(), object.Body().Velocity().Length(),
                     object.Body().Drag());
    m_table.Diagnose("ajust test : ball {0} ajust when hit ball {1}", cue.ID(), object.ID());
}

void ShotSimulation::Record(float seconds) {
    m_fMoveTime += seconds;
    for (BallListener& ball : m_table.Balls())
        ball.SimulateOnStep(m_fMoveTime);
}

float ShotSimulation::DistanceToAim() const {
    return Distance(m_table.CueBall().Position(), m_promise.ptAimHitCenter);
}

// A ball outside the permitted space cannot hold the shot open, however fast it moves.
bool ShotSimulation::CheckIsSleeping() const {
    return std::ranges::none_of(m_table.Balls(), [this](const BallListener& ball) {
        const BodyMotion motion = ball.Body().Motion();
        // A ball that has just tipped over the lip starts to drop slower than a rolling ball stops, and it would be
        // hidden on the lip.
        return (ball.IsDropping() || m_table.KeepsTheShotGoing(motion)) && m_table.IsInPermittedSpace(motion.position);
    });
}

void ShotSimulation::StopMove() {
    // SimulateOnEnd runs before Abandon puts the bodies to sleep, so the balls finish from their
    // last real motion.
    for (BallListener& ball : m_table.Balls())
        ball.SimulateOnEnd(m_fMoveTime);
    Abandon();
}

void ShotSimulation::CallBack_HitBall(const BallListener& ballSmallNum, const BallListener& ballBigNum) {
    // Keeps the first contact and ignores later ones, so the forced contact does no harm when the
    // collision was already reported. The cue ball has to be the first argument.
    if (m_iFirstHitIndexOfOneShoot != 0 || ballSmallNum.ID() != kCueBallId)
        return;
    m_iFirstHitIndexOfOneShoot = ballBigNum.ID();
    if (onFirstHit)
        onFirstHit(m_iFirstHitIndexOfOneShoot);
}

void ShotSimulation::CallBack_HitBoard(const BallListener& ball) {
    if (ball.ID() != kCueBallId && !std::ranges::count(m_hitBoardBalls, ball.ID()))
        m_hitBoardBalls.push_back(ball.ID());
}

bool ShotSimulation::IsFirstHitLegal(int targetIndex) const {
    const int first = m_iFirstHitIndexOfOneShoot;
    if (targetIndex == 0)
        return first > kCueBallId && first < kFirstColourId;
    // Colours count from target 2, so the first colour id answers to 2 and the one five above it
    // to 7.
    return IsColourId(first) && (targetIndex == 1 || targetIndex == first - kFirstColourId + 2);
}

std::uint32_t ShotSimulation::IntoPocketMask() const {
    std::uint32_t mask = 0;
    for (const BallListener& ball : m_table.Balls()) {
        // A ball that was already down before the shot is left out. Balls 3 and 5 dropping give 8
        // + 32 = 40.
        if (ball.LastHitPocketId() == BallListener::kOnTable && ball.HitPocketId() != BallListener::kOnTable)
            mask |= 1u << ball.ID();
    }
    return mask;
}

std::uint32_t ShotSimulation::HitBoardMask() const {
    std::uint32_t mask = 0;
    for (const BallListener& ball : m_table.Balls()) {
        if (ball.IsHitBoardAfterWhiteBallFirstHit())
            mask |= 1u << ball.ID();
    }
    return mask;
}

ShotPayload ShotSimulation::Payload() const {
    ShotPayload payload;
    // The payload is indexed by ball id, so this relies on the table listing its balls in id
    // order.
    for (const BallListener& ball : m_table.Balls())
        payload.balls.push_back(ball.Trajectory());
    return payload;
}

} // namespace billiards
