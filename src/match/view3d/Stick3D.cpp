/*
 * Runs the cue through a small state machine: hidden, waiting for the shot, pulling back, pushing
 * forward, hidden again. The finger, a proposed ball and the opponent's messages all end up as one
 * yaw, m_fAngle, from which RefreshPos places the node behind the cue ball anchored in
 * m_ptWhiteBallPos. OnFrame drives whatever takes time: the stroke, a turn from the network, or
 * the timer for sending the own aim. ShowWaitPlayerShoot has to come before BeginShoot, which does
 * nothing unless the stick is waiting.
 */
#include "match/view3d/Stick3D.h"

#include "engine/render/Camera.h"
#include "engine/ui/input/UIEventHandler.h"
#include "lobby/kit/BLD_SetLayer.h"
#include "match/controller/MatchGuide.h"
#include "match/controller/MatchListener.h"
#include "match/protocol/MatchSendMsg.h"
#include "match/view3d/CameraController.h"
#include "match/view3d/ViewParts.h"
#include "physics/PhysicsManager.h"

namespace billiards {
namespace {

constexpr float kFlatStickHeight = 0.034f;
constexpr float kFullPowerLen = 0.3f;
/// These set the stroke's speed: the time for the pull-back's length and the head's, at no power and at full power.
constexpr float kSoftStrokeSeconds = 0.3f;
constexpr float kHardStrokeSeconds = 0.1f;
constexpr float kAimSendSeconds = 0.5f;
constexpr float kNetTurnSeconds = 0.5f;
/// Degrees of turn for each degree that the finger sweeps round the ball; in the 3D view, for each pixel.
constexpr float kStickDragGain = 0.5f;
constexpr float kPickReach = 20;

} // namespace

void Stick3D::OnCreate() {
    m_cameraController = CameraController::Instance();
    m_goStick2D = Node::Create("Stick_2D", &GetNode());
    m_goStick2D->SetEulerAngles({0, 90, 0});
    m_goStick2D->SetLocalPosition({0, kFlatStickHeight, 0});
    SpawnTemplate("Spr_Stick", m_goStick2D, "Spr_stick");
}

void Stick3D::OnFrame() {
    const float seconds = Clock::DeltaTime();
    // One job a frame, in this order: a stroke holds up a network turn, and a turn holds up the
    // sending of the own aim.
    if (m_eShootState == E_SHOOTING_STEP_1)
        PullBack(seconds * m_fShootSpeed);
    else if (m_eShootState == E_SHOOTING_STEP_2)
        PushForward(seconds * m_fShootSpeed);
    else if (m_netTurn)
        AdvanceNetTurn(seconds);
    else if (NeedSendStickPos)
        CountTowardsSend(seconds);
}

void Stick3D::ShowWaitPlayerShoot() {
    PhysicsManager& physics = *PhysicsManager::Instance();
    // Taken even when the stick is already showing, as the ball may have been moved; the early
    // return below then keeps the present aim.
    m_ptWhiteBallPos = physics.Table().CueBall().Position();
    if (m_eShootState != E_HIDE)
        return;
    // Set before aiming, because RefreshPos tells the listener about the stick only in this state.
    m_eShootState = E_WAIT_SHOOT;
    m_fTimeSendMsgCount = 0;
    GetNode().SetActive(true);
    SetAimPos(physics.GetOneAimBall());
    if (m_cameraController->IsCanStickMove())
        LeadCamera(0);
}

void Stick3D::Hide() {
    m_eShootState = E_HIDE;
    m_fAngle = 0;
    m_fCurLenToWhiteBall = kDefaultLenToWhiteBall;
    NeedSendStickPos = false;
    m_netTurn.reset();
    GetNode().SetActive(false);
}

void Stick3D::ChangeStickByCameraType() {
    m_goStick2D->SetActive(!m_cameraController->IsUse3DCamera());
}

void Stick3D::OneGameRestart() {
    ChangeStickByCameraType();
    Hide();
}

// Aiming

bool Stick3D::SetAimDir(Vector3 direction, bool bIsSyncByNet, bool bIsFromHitReq) {
    // A NaN or infinity would otherwise get into m_fAngle and from there into the node's position.
    if (!direction.IsFinite())
        return false;
    if (!bIsSyncByNet) {
        m_netTurn.reset();
        AimAlong(direction);
        return false;
    }
    // The caller holds the server's messages until the turn ends, so one that could not end must not begin.
    if (m_eShootState != E_WAIT_SHOOT || NeedSendStickPos)
        return false;

    m_netTurn.reset();
    // The begin may lie outside -180..180 so that the turn takes the short way: from -170 to 170
    // the difference is -20, so it runs from 190 down to 170.
    const float end = YawFromBack(-direction);
    if (end != m_fAngle)
        m_netTurn = NetTurn{.begin = end - DeltaAngle(m_fAngle, end), .end = end, .bIsFromHitReq = bIsFromHitReq};
    return m_netTurn.has_value();
}

void Stick3D::MoveByAngle(float fDAngle, float fCameraDeltaY) {
    // Kept small, so that the finest steps still count after many turns round the ball.
    m_fAngle = std::remainder(m_fAngle + fDAngle, 360.0f);
    RefreshPos();
    LeadCamera(fCameraDeltaY);
}

bool Stick3D::CanAim() const {
    return m_eShootState == E_WAIT_SHOOT && m_cameraController->IsCanStickMove();
}

void Stick3D::AimAlong(Vector3 direction) {
    m_fAngle = YawFromBack(-direction);
    RefreshPos();
}

void Stick3D::RefreshPos() {
    const Quaternion yaw = Quaternion::Euler(0, m_fAngle, 0);
    // At yaw 0 the waiting stick rests 0.11 along -z from the ball; a stroke changes only this
    // distance, so the stick slides along the line of the aim.
    GetNode().SetPosition(m_ptWhiteBallPos - yaw * Vector3::Forward() * m_fCurLenToWhiteBall);
    GetNode().SetLocalRotation(yaw);
    if (m_eShootState == E_WAIT_SHOOT)
        MatchListener::Instance->CallBack_StickMoving(Position());
}

void Stick3D::LeadCamera(float fCameraDeltaY) {
    const Vector3 posWhiteBall = PhysicsManager::Instance()->Table().CueBall().TargetBall()->Position();
    m_cameraController->Change3DView(posWhiteBall, Position(), fCameraDeltaY);
}

// The finger

void Stick3D::EventTrigger_OnPointerDown(const PointerEventData&) {
    // Cleared before the guide is asked, so that a press it refuses leaves drag and click without
    // effect.
    m_bPointerDown = m_bPointerDownDrag = false;
    if (!MatchGuide::Allows("stick", "pointer_down"))
        return;
    m_fSensitivityFactor = BLD_SetLayer::AimSensitivity();
    m_bPointerDown = CanAim();
}

void Stick3D::EventTrigger_OnDrag(const PointerEventData& event) {
    if (!m_bPointerDown)
        return;
    // Marked even when aiming is not possible just now, so that the release after a drag is not
    // taken for a tap.
    m_bPointerDownDrag = true;
    if (!CanAim())
        return;

    float sweep = event.delta.x;
    if (!m_cameraController->IsUse3DCamera()) {
        const Vector2 ball = m_cameraController->GetCurrentCamera()->WorldToScreenPoint(m_ptWhiteBallPos).XY();
        const Vector2 arm = event.position - ball;
        // The sweep is an angle round the ball, so a far finger aims more finely: 10 pixels across
        // the arm make about 5.7 degrees at 100 pixels from the ball and 2.9 at 200.
        sweep = SignedAngle(arm, arm - event.delta);
    }
    const float gain = kStickDragGain * m_fSensitivityFactor;
    MoveByAngle(gain * sweep, gain * event.delta.y);
}

void Stick3D::EventTrigger_OnPointerUp(const PointerEventData&) {
    MatchGuide::Allows("stick", "pointer_up");
}

void Stick3D::EventTrigger_OnPointerClick(const PointerEventData& event) {
    if (!m_bPointerDown || m_bPointerDownDrag)
        return;
    if (const std::optional<Vector3> ball = CanAim() ? BallUnder(event.position) : std::nullopt) {
        SetAimPos(*ball);
        LeadCamera(0);
    }
    MatchGuide::Allows("stick", "pointer_click");
    m_bPointerDown = false;
}

std::optional<Vector3> Stick3D::BallUnder(Vector2 screenPoint) const {
    const Camera& camera = *m_cameraController->GetCurrentCamera();
    const PhysicsTable& table = PhysicsManager::Instance()->Table();
    if (m_cameraController->IsUse3DCamera()) {
        const BallListener* ball = table.PickBall(camera.ScreenPointToRay(screenPoint), kPickReach);
        return ball ? std::optional(ball->Position()) : std::nullopt;
    }
    Vector3 posBall;
    const bool found =
        table.Placement().IsClickSameballIn2DView(camera.ScreenToWorldPoint(Vector3(screenPoint)), posBall);
    return found ? std::optional(posBall) : std::nullopt;
}

// The stroke

void Stick3D::BeginShoot() {
    if (m_eShootState != E_WAIT_SHOOT)
        return;
    m_eShootState = E_SHOOTING_STEP_1;
    const float pullBack = kFullPowerLen * m_fPowerPercent;
    m_fMaxLenToWhiteBall = kDefaultLenToWhiteBall + pullBack;
    // At half power the pull-back is 0.15 and the speed (0.05 + 0.15) / 0.2 = 1 unit per second;
    // at full power it is 0.35 / 0.1 = 3.5.
    m_fShootSpeed = (kHeadLenToWhiteBall + pullBack) / Mix(kSoftStrokeSeconds, kHardStrokeSeconds, m_fPowerPercent);
}

void Stick3D::PullBack(float distance) {
    // Capped, so that a long frame cannot pull back further than the power calls for; at no power
    // the cap is already reached and the next frame pushes.
    m_fCurLenToWhiteBall = std::min(m_fCurLenToWhiteBall + distance, m_fMaxLenToWhiteBall);
    if (m_fCurLenToWhiteBall >= m_fMaxLenToWhiteBall)
        m_eShootState = E_SHOOTING_STEP_2;
    RefreshPos();
}

void Stick3D::PushForward(float distance) {
    m_fCurLenToWhiteBall -= distance;
    if (m_fCurLenToWhiteBall > kHeadLenToWhiteBall) {
        RefreshPos();
        return;
    }
    // Hidden before the callback, so that a listener that shows the stick again is not undone;
    // Hide leaves the power untouched for the call.
    Hide();
    MatchListener::Instance->CallBack_ShootOnWhiteBall(m_fPowerPercent);
}

// The opponent

void Stick3D::AdvanceNetTurn(float seconds) {
    m_netTurn->time += seconds;
    // A copy, since the turn is reset before the callback, which needs its flag and may begin
    // another turn.
    const NetTurn turn = *m_netTurn;
    const bool arrived = turn.time >= kNetTurnSeconds;
    m_fAngle = arrived ? turn.end : Mix(turn.begin, turn.end, turn.time / kNetTurnSeconds);
    RefreshPos();
    if (arrived) {
        m_netTurn.reset();
        MatchListener::Instance->CallBack_StickSyncNetOK(turn.bIsFromHitReq);
    }
}

void Stick3D::CountTowardsSend(float seconds) {
    m_fTimeSendMsgCount = CanAim() ? m_fTimeSendMsgCount + seconds : 0;
    if (m_fTimeSendMsgCount >= kAimSendSeconds)
        SendMoveInfo(false);
}

void Stick3D::ForceSendMoveInfo() {
    if (NeedSendStickPos && CanAim())
        SendMoveInfo(true);
}

void Stick3D::SendMoveInfo(bool bForce) {
    m_fTimeSendMsgCount = 0;
    const Vector3 direction = m_ptWhiteBallPos - Position();
    if (bForce || !NearlyEqual(direction, m_v3LastSendDir))
        MatchSendMsg::GetInstance()->SendMoveStickInfo(direction);
    m_v3LastSendDir = direction;
}

} // namespace billiards
