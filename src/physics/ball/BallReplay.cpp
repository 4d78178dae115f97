/*
 * Drives the visible ball along recorded keyframes: Rewind arms it, and each Advance shows the
 * sampled pose and hands the keyframes just passed to the sounds, until the end of a complete list
 * disarms it.
 */
#include "physics/ball/BallReplay.h"

#include "engine/scene/Node.h"
#include "physics/ball/ReplaySounds.h"

namespace billiards {

void BallReplay::SetTarget(Handle<Node> target, float radius) {
    constexpr float kModelRadius = 0.0335f;
    m_goTargetBall = target;
    target->SetLocalScale(Vector3::One() * (radius / kModelRadius));
}

void BallReplay::Show(bool visible, Vector3 position, const Quaternion& rotation) const {
    if (Node* target = m_goTargetBall.Get()) {
        target->SetActive(visible);
        target->SetPosition(position);
        target->SetRotation(rotation);
    }
}

void BallReplay::Rewind(bool takesPart) {
    m_bSyncTargetByTime = takesPart;
    m_fLastSyncTime = 0;
}

bool BallReplay::Advance(Keyframes::View frames, float time, bool complete, ReplaySounds& sounds) {
    if (!m_bSyncTargetByTime)
        return false;
    // The time moves on even without keyframes or a target, so sounds missed that way are not made
    // up for later.
    const float previous = std::exchange(m_fLastSyncTime, time);
    if (frames.empty() || !m_goTargetBall)
        return false;

    const BallMoveInfo pose = Keyframes::Sample(frames, time);
    Show(true, pose.ptPos, pose.rotation);
    for (const BallMoveInfo& frame : Keyframes::Passed(frames, previous, time))
        sounds.Add(frame);
    // While the list may still grow, its last keyframe is not the end and the ball stays armed.
    // Once disarmed, the test at the top returns false until the next Rewind.
    m_bSyncTargetByTime = !complete || time < frames.back().fTime;
    return !m_bSyncTargetByTime;
}

} // namespace billiards
