/*
 * Moves the visible cue ball to positions sent by the opponent, and keeps the aim markers in step
 * with the aim. A new direction or a wish to show the line only sets m_bAimLineDirty; OnLateFrame
 * then makes one prediction, hands it to the physics and draws it. A glide started by SetPosByNet
 * is advanced in OnFrame and reported to the listener when it ends. SetAimBall must be called
 * before the line is shown or hidden.
 */
#include "match/view3d/WhiteBall3D.h"

#include "match/controller/MatchListener.h"
#include "match/state/MatchTableItem.h"
#include "match/view3d/Aim3D.h"
#include "match/view3d/ViewParts.h"
#include "physics/PhysicsManager.h"

namespace billiards {

void WhiteBall3D::OnCreate() {
    m_goMoveHand = SpawnTemplate("MoveHand", &GetNode(), "MoveHand");
    m_goMoveHand->SetActive(false);
}

void WhiteBall3D::SetAimBall(const Handle<Node>& goAimBall, float reach) {
    m_aimRender = goAimBall->GetComponent<Aim3D>();
    m_aimReach = reach;
    goAimBall->SetActive(false);
}

void WhiteBall3D::OnFrame() {
    if (!m_netGlide)
        return;
    m_netGlide->time += Clock::DeltaTime();
    // Tested before the division, so a glide of zero seconds ends here without dividing by zero.
    if (m_netGlide->time >= m_netGlide->seconds)
        SyncByNetEnd();
    else
        GetNode().SetPosition(Mix(m_netGlide->begin, m_netGlide->end, m_netGlide->time / m_netGlide->seconds));
}

// Late, so that the line never trails the stick by a frame.
void WhiteBall3D::OnLateFrame() {
    if (m_bAimLineDirty)
        RefreshAimLine();

    m_goMoveHand->SetActive(m_netGlide.has_value());
    if (m_netGlide) {
        const float top = PhysicsManager::Instance()->BallRadius() + kDecalLift;
        m_goMoveHand->SetPosition(GetNode().Position() + Vector3::Up() * top);
        // The hand hangs on the ball's node, so its rotation is set anew in case the ball has
        // turned.
        m_goMoveHand->SetRotation({});
    }
}

void WhiteBall3D::SetShowAimLine(bool show) {
    m_bNeedShowAimLine = show;
    if (show)
        m_bAimLineDirty = true;
    else
        m_aimRender->GetNode().SetActive(false);
}

void WhiteBall3D::SetAimDir(Vector3 direction) {
    m_v3AimDir = direction.Normalized();
    if (!NearlyEqual(m_v3AimDir, m_v3LastAimDir))
        m_bAimLineDirty = true;
}

void WhiteBall3D::RefreshAimLine() {
    // The dirty mark stays set here, so the line is drawn as soon as it is both wanted and has a
    // direction.
    if (!m_bNeedShowAimLine || m_v3AimDir == Vector3())
        return;
    m_v3LastAimDir = m_v3AimDir;
    m_bAimLineDirty = false;

    PhysicsManager& physics = *PhysicsManager::Instance();
    const AimPrediction aim = PredictAim(physics.Table(), GetNode().Position(), m_v3AimDir, m_aimReach);
    physics.SetAimHitInfo(aim.info);
    m_aimRender->GetNode().SetActive(aim.hit);
    if (aim.hit)
        ShowMarkers(aim);
}

void WhiteBall3D::ShowMarkers(const AimPrediction& aim) {
    const AimHitInfo& info = aim.info;
    switch (info.iAimHitType) {
    case AimHitInfo::kCushion: m_aimRender->SetAimToBoard(aim.start, info.ptAimHitCenter); break;
    case AimHitInfo::kNothing: m_aimRender->SetAimToPocket(aim.start, info.ptAimHitCenter); break;
    case AimHitInfo::kBall:
        m_aimRender->SetAimToBall(aim.start, info.ptAimHitCenter, info.v3AimWhiteBallRefectDir, aim.ballPosition,
                                  info.v3HitBallDir,
                                  MatchTableItem::Instance()->IsNowPlayerCanFirstHitBall(info.iBallID));
        Log::Info("guide test hit ball dir : {}", info.v3HitBallDir.z / info.v3HitBallDir.x);
        break;
    }
}

void WhiteBall3D::SetPosByNet(Vector3 position, float seconds, int iMoveState) {
    const Vector3 begin = GetNode().Position();
    const Vector3 end = position.WithY(begin.y);
    // A target that is not finite becomes the present position, so the glide ends at once and the
    // listener still gets its callback.
    m_netGlide = NetGlide{begin, end.IsFinite() ? end : begin, seconds, iMoveState};
    if (NearlyEqual(m_netGlide->end, begin))
        SyncByNetEnd();
}

void WhiteBall3D::SyncByNetEnd() {
    // Emptied before the callback, so that a new glide begun there is kept.
    const NetGlide glide = *std::exchange(m_netGlide, std::nullopt);
    GetNode().SetPosition(glide.end);
    MatchListener::Instance->CallBack_WhiteBallSyncNetOK(glide.end, glide.iMoveState);
}

} // namespace billiards
