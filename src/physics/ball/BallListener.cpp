/*
 * Follows one ball through a shot: its body in the rigid world, its place on the table or in a
 * pocket, and the keyframes from which it is shown. SimulateOnBegin opens the recording, contact
 * events leave a note of the latest hit, SimulateOnStep stores that note with the pose, and
 * SimulateOnEnd thins the frames for sending. Trajectory packs the thinned frames for the peer,
 * where SetMovingInfoByNetMsg unpacks them into the list that SyncToTargetByTime replays.
 */
#include "physics/ball/BallListener.h"

#include "physics/PhysicsTable.h"
#include "physics/table/PocketShape.h"
#include "physics/table/TableLayers.h"

#include <algorithm>
#include <utility>

namespace billiards {
namespace {

/// How much of a contact's sliding speed is heard.
constexpr float kBallGlanceShare = 0.2f;
constexpr float kCushionGlanceShare = 0.3f;
/// A slower cushion contact does not count towards the rules.
constexpr float kLeastCushionSpeed = 1e-4f;
/// From this speed on a ball could rebound out of a pocket, so the mouth closes behind it at once.
constexpr float kFastEntrySpeed = 1;

// The speed along the normal counts in full and the sliding speed in part: 3 m/s head-on and 4 m/s
// across, with a share of 0.2, are heard as 3.8.
float HeardSpeed(const RigidEvent& contact, float glanceShare) {
    const Vector3 head = Project(contact.relativeVelocity, contact.normal);
    return head.Length() + glanceShare * (contact.relativeVelocity - head).Length();
}

/// From 0 at the speed where the drag begins to grow to 1 at standstill.
float DragRamp(const TableTuning& tuning, float speed) {
    // With a change speed of 0.2, a speed of 0.05 gives an f of 0.75; the square form makes 0.5625
    // of it and the exponential one about 0.68.
    const float f = (tuning.m_fVelocityChangeDrag - speed) / tuning.m_fVelocityChangeDrag;
    switch (tuning.m_dragChangeType) {
    case DragChangeTypeDef::LINEAR: return f;
    case DragChangeTypeDef::SQUARE: return f * f;
    case DragChangeTypeDef::EXPONENTIAL_OF_2: return std::exp2(f) - 1;
    default: return 0;
    }
}

} // namespace

BallListener::BallListener(PhysicsTable& table, int id, RigidBody body) : m_table(table), m_id(id), m_body(body) {
    ResetDrag();
}

void BallListener::SetTargetBall(Handle<Node> target) {
    m_replay.SetTarget(target, m_table.Measures().ballRadius);
}

void BallListener::SyncToTargetImmediately() const {
    m_replay.Show(m_body.IsActive(), m_body.Position(), m_body.Rotation());
}

bool BallListener::SyncToTargetByTime(float passTime, ReplaySounds& sounds) {
    // A ball that stays on the table never reports an end. One potted in a received shot does,
    // because SetPose has marked it kTakenOff.
    if (!m_replay.Advance(m_arrMoveInfos, passTime, !m_table.Shot().InMove(), sounds) || m_hitPocketId == kOnTable)
        return false;
    m_replay.Show(false, m_arrMoveInfos.back().ptPos, m_arrMoveInfos.back().rotation);
    return true;
}

void BallListener::OneGameRestart(Vector3 position) {
    PutOnTable(position);
    m_body.Sleep();
    SyncToTargetImmediately();
}

void BallListener::ResetWhiteBall(Vector3 position, bool force) {
    if (m_id == kCueBallId && (force || !IsOnTable())) {
        PutOnTable(position);
        SyncToTargetImmediately();
    }
}

void BallListener::ResetColorBall(Vector3 position, bool force) {
    if (m_table.Measures().kind == TableKind::Snooker && IsColourId(m_id) && (force || !IsOnTable()))
        PutOnTable(position);
}

// Puts back the body state that OnEnterPocket, Retire and SimulateOnEnd change: layer, height
// lock, kinematic and active flags, collider and gravity. Whatever else potting comes to change on
// the body needs its reverse here.
void BallListener::PutOnTable(Vector3 position) {
    m_hitPocketId = kOnTable;
    m_body.SetActive(true);
    m_body.SetKinematic(false);
    m_body.SetHeightFrozen(true);
    m_body.SetLayer(m_id == kCueBallId ? TableLayers::LI_WHITE_BALL : TableLayers::LI_COMM_BALL);
    m_body.SetVelocity({});
    m_body.SetAngularVelocity({});
    m_body.SetPosition(position);
    m_body.SetRotation({});
    SetCanCollided(true);
}

void BallListener::TakeOffTable() {
    m_hitPocketId = kTakenOff;
    Retire();
    SyncToTargetImmediately();
}

void BallListener::Retire() {
    // The kinematic flag doubles as the mark of a ball out of play, which SimulateOnBegin,
    // SimulateOnEnd and Trajectory read.
    m_body.SetKinematic(true);
    m_body.SetActive(false);
    m_bNeedSaveMoveInfo = false;
}

void BallListener::SetPose(const BallPose& pose) {
    const BallMoveInfo frame = Keyframes::Unpack({.pose = pose}, m_table.Measures().positionStep);
    // A ball in play keeps its height for good, so one that is a little off would never touch the cloth again.
    m_body.SetPosition(pose.IsOffTable() ? frame.ptPos : frame.ptPos.WithY(m_table.Measures().BallHeight()));
    m_body.SetRotation(frame.rotation);
    if (pose.IsOffTable()) {
        m_hitPocketId = kTakenOff;
        Retire();
    }
}

BallTrajectory BallListener::Trajectory() const {
    BallTrajectory trajectory;
    // Asks where the ball was before the shot, not where it is now: one potted in this shot still
    // sends its path, one potted earlier sends none.
    if (m_lastHitPocketId == kOnTable) {
        for (const BallMoveInfo& frame : m_arrMoveInfos_send)
            trajectory.records.push_back(Keyframes::Pack(frame, m_table.Measures().positionStep));
    }
    if (!trajectory.records.empty())
        trajectory.finalPose = trajectory.records.back().pose;
    // The height of the final pose carries the news that the ball is gone; the records before it
    // keep their true heights.
    if (m_body.IsKinematic())
        trajectory.finalPose.position.y = BallPose::kOffTableY;
    return trajectory;
}

void BallListener::SetMovingInfoByNetMsg(bool isIntoPocket, const BallTrajectory& trajectory) {
    SetPose(trajectory.finalPose);
    // A ball that is off the table but not in the mask was gone before this shot and has nothing
    // to replay.
    const bool takesPart = isIntoPocket || !trajectory.finalPose.IsOffTable();
    m_replay.Rewind(takesPart);
    m_arrMoveInfos.clear();
    if (!takesPart)
        return;
    m_table.Diagnose("ball[{0}] SetMovingInfoByNetMsg [{1}][{2}]", m_id, m_id, trajectory.records.size());
    for (const BallMoveInfo_Short& record : trajectory.records)
        m_arrMoveInfos.push_back(Keyframes::Unpack(record, m_table.Measures().positionStep));
}

void BallListener::SimulateOnBegin() {
    m_lastHitPocketId = m_hitPocketId;
    m_oneSimulate_HitInfo = {};
    m_hitBoardAfterFirstHit = false;
    m_whiteBallHitOther = false;
    m_leansOnMouthWall = false;
    // Has to be set before the first CheckSaveMoveInfo, which records nothing without it; the
    // replay needs that keyframe at time 0 as its start.
    m_bNeedSaveMoveInfo = !m_body.IsKinematic();
    m_replay.Rewind(m_bNeedSaveMoveInfo);
    m_arrMoveInfos.clear();
    CheckSaveMoveInfo(0, m_body.Motion());
    ResetDrag();
}

void BallListener::SimulateOnStep(float time) {
    if (!m_bNeedSaveMoveInfo)
        return;
    const TableMeasures& measures = m_table.Measures();
    const BodyMotion motion = m_body.Motion();
    const bool potted = m_hitPocketId != kOnTable;
    // The centre must sink a full radius below the pocket's depth: were the cloth at 0.80, the
    // depth 0.10 and the radius 0.03, that would be at 0.67.
    const bool landed = potted && motion.position.y <= measures.clothHeight - kPocketDepth - measures.ballRadius;
    if (landed)
        m_oneSimulate_HitInfo = {HitState::kPocketBottom, motion.velocity.Length()};
    if (!potted)
        AdjustDrag(motion);
    // The landing is recorded before Retire, which switches recording off.
    CheckSaveMoveInfo(time, motion);
    if (landed)
        Retire();
    // A hit belongs to one keyframe; left standing, it would be recorded again at the next step.
    m_oneSimulate_HitInfo = {};
}

void BallListener::SimulateOnEnd(float totalTime) {
    ResetDrag();
    // Catches a ball still falling when the shot ends. For one that has landed already, recording
    // is off and no second last frame is added.
    if (m_hitPocketId != kOnTable) {
        CheckSaveMoveInfo(totalTime, m_body.Motion());
        Retire();
    }
    SetCanCollided(!m_body.IsKinematic());
    m_arrMoveInfos_send = Keyframes::Decimate(m_arrMoveInfos);
}

void BallListener::SetCanCollided(bool canCollide) {
    m_body.SetColliderEnabled(canCollide);
    m_body.SetUseGravity(canCollide);
}

void BallListener::ResetDrag() {
    m_body.SetDrag(m_table.Tuning().m_fBallDrag, m_table.Tuning().m_fBallAngularDrag);
}

void BallListener::AdjustDrag(const BodyMotion& motion) {
    if (motion.velocity == Vector3() && motion.angularVelocity == Vector3())
        return;
    // IsMoving counts spin about the upright too, so a ball that turns on the spot stays awake
    // although KeepsTheShotGoing no longer waits for it.
    if (!m_table.IsMoving(motion)) {
        m_body.Sleep();
        return;
    }
    const TableTuning& tuning = m_table.Tuning();
    const float speed = motion.velocity.Length();
    const float rimSpeed = m_table.Measures().ballRadius * motion.angularVelocity.Length();
    const float ramp = speed < tuning.m_fBallStopVelocity ? DragRamp(tuning, speed) : 0;
    const float angularRamp = rimSpeed < tuning.m_fVelocityChangeDrag ? DragRamp(tuning, rimSpeed) : 0;
    m_body.SetDrag(Mix(tuning.m_fBallDrag, tuning.m_fBallMaxDrag, ramp),
                   Mix(tuning.m_fBallAngularDrag, tuning.m_fBallAngualerMaxDrag, angularRamp));
}

void BallListener::CheckSaveMoveInfo(float time, const BodyMotion& motion) {
    if (!m_bNeedSaveMoveInfo)
        return;
    // Scales the hit to one byte: 3 m/s against a maximum of 12 gives 0.25, stored as 63. Harder
    // hits than the maximum stay at 255.
    const float loudness = Clamp01(m_oneSimulate_HitInfo.fVelocity / m_table.Tuning().m_fBallMaxVelocity);
    Keyframes::Record(m_arrMoveInfos, {time, m_oneSimulate_HitInfo.iHitState, static_cast<std::uint8_t>(loudness * 255),
                                       motion.position, motion.rotation});
}

void BallListener::OnContact(const RigidEvent& contact, BallListener* other) {
    const float speed = contact.relativeVelocity.Length();
    if (other) {
        // Only the lower id carries the volume, or the contact would be heard twice.
        const auto [lower, higher] = m_id < other->m_id ? std::pair(this, other) : std::pair(other, this);
        lower->OnHitBall(*higher, speed, HeardSpeed(contact, kBallGlanceShare));
        higher->OnHitBall(*lower, 0, 0);
    } else if (contact.other.layer == TableLayers::LI_TABLE_BOARD) {
        OnHitBoard(speed, HeardSpeed(contact, kCushionGlanceShare));
    }
}

void BallListener::OnHitBall(const BallListener& other, float relativeSpeed, float adjustedSpeed) {
    if (m_hitPocketId != kOnTable || !m_table.Shot().IsAfterFirstHit())
        return;
    // OnContact calls this on both balls, so only the lower id reports the contact to the shot. In
    // a contact with the cue ball that is the cue ball, whose id is 0.
    if (m_id < other.m_id) {
        m_table.Shot().CallBack_HitBall(*this, other);
        m_table.Diagnose("sound test ball {0}+{1} : {2} <--> {3}", m_id, other.m_id, relativeSpeed, adjustedSpeed);
    }
    // The cap matters for nearly straight hits: 5 m/s head-on and 1 m/s across would be heard as
    // 5.2, above the true speed of about 5.1.
    m_oneSimulate_HitInfo = {HitState::Ball(other.m_id), std::min(relativeSpeed, adjustedSpeed)};
    m_whiteBallHitOther = m_id == kCueBallId;
}

void BallListener::OnHitBoard(float relativeSpeed, float adjustedSpeed) {
    // Stands before the checks below, so the shot also hears of contacts by potted balls and of
    // those before the first hit.
    m_table.Shot().CallBack_HitBoard(*this);
    if (m_hitPocketId != kOnTable) {
        m_table.Diagnose("{} Pocket Test Info Board After in pocket ", m_id);
        return;
    }
    if (!m_table.Shot().IsAfterFirstHit())
        return;
    if (relativeSpeed > kLeastCushionSpeed && m_table.CueBall().m_whiteBallHitOther)
        m_hitBoardAfterFirstHit = true;
    m_table.Diagnose("sound test board {0} : {1} --> {2}", m_id, relativeSpeed, adjustedSpeed);
    m_oneSimulate_HitInfo = {HitState::kCushion, std::min(relativeSpeed, adjustedSpeed)};
}

void BallListener::OnPocketPart(PocketTag tag) {
    const float speed = m_body.Velocity().Length();
    const char* name = PocketShape::NameOf(tag.part);
    if (tag.part == PocketPart::CatchSphere) {
        m_table.Diagnose("{} Pocket Test Info AAA {}_{}", m_id, name, tag.pocketId);
        if (!IsOnTable())
            return;
        OnEnterPocket(tag.pocketId);
        // Must follow OnEnterPocket, which sets the layer for a ball in the mouth and would undo
        // the one set by HearAllWalls. A slower ball gets that layer when it reaches the axis.
        if (speed >= kFastEntrySpeed) {
            m_table.Diagnose("{} Pocket Test Info AAA -> BBB {}_{}", m_id, name, tag.pocketId);
            HearAllWalls();
        }
    } else if (tag.part == PocketPart::Axis) {
        m_table.Diagnose("{} Pocket Test Info BBB {}", m_id, name);
        HearAllWalls();
    } else {
        m_table.Diagnose("{} Pocket Test Info CCC {}", m_id, name);
        // Until HearAllWalls has run, only the back wall makes a sound; a touch of the lower mouth
        // wall is merely remembered for later.
        const bool heard = tag.part == PocketPart::BackWall || m_body.Layer() == TableLayers::LI_IN_POCKET_BALL_2;
        if (heard)
            m_oneSimulate_HitInfo = {HitState::kPocketWall, speed};
        else if (tag.part == PocketPart::LowerMouthWall)
            m_leansOnMouthWall = true;
    }
}

void BallListener::HearAllWalls() {
    m_body.SetLayer(TableLayers::LI_IN_POCKET_BALL_2);
    // A ball that toppled in slides down the mouth wall all the way, and is only heard on it from now on.
    if (std::exchange(m_leansOnMouthWall, false))
        m_oneSimulate_HitInfo = {HitState::kPocketWall, m_body.Velocity().Length()};
}

void BallListener::OnEnterPocket(int pocketId) {
    m_hitPocketId = pocketId;
    m_body.SetLayer(TableLayers::LI_IN_POCKET_BALL);
    // Without this the ball would keep the height that PutOnTable locked and could not fall.
    m_body.SetHeightFrozen(false);
    m_table.Diagnose("{} OnEnterPocket Pocket Test Info", m_id);
    // The 1 is a fixed speed for the volume, so every ball enters equally loud, however fast it
    // rolls.
    m_oneSimulate_HitInfo = {HitState::EnterPocket(pocketId), 1};
}

} // namespace billiards
