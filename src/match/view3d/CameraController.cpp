/*
 * Moves the 3D camera between a fixed look view and a view behind the cue, and tells MatchListener
 * of each arrival. The state goes round from LOOK_ONLY through LOOK_TO_STICK and STICK_CONTROL to
 * STICK_TO_LOOK and back, and an unforced call that does not fit the state leaves it as it is. In
 * the 3D view OnFrame advances a move until FinishMove picks the arrival that suits the state. In
 * the top view both travelling states pass within one call, so the same callbacks come without a
 * delay.
 */
#include "match/view3d/CameraController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "match/controller/MatchListener.h"

namespace billiards {
namespace {

constexpr float kZoomPerPixel = 0.005f;
constexpr float kNearestStickView = 0.5f;
constexpr float kFarthestStickView = 3;
constexpr float kLowestTiltDegrees = 20;
constexpr float kHighestTiltDegrees = 50;
/// The stick view looks at a point this far beyond the cue ball.
constexpr float kLookAhead = 0.4f;
constexpr float kStraightMoveSeconds = 0.2f;
constexpr float kExtraSecondsPerHalfTurn = 0.3f;

Handle<CameraController> liveCameraController;

void SetCameraPostProcessingType(Camera& camera, int iType) {
    // The range is tested before the cast, so a number that the enum does not name ends as Off.
    const bool known = iType > 0 && iType <= static_cast<int>(PostAntiAliasing::High);
    camera.SetPostAntiAliasing(known ? static_cast<PostAntiAliasing>(iType) : PostAntiAliasing::Off);
}

} // namespace

Handle<CameraController> CameraController::Instance() {
    return liveCameraController;
}

void CameraController::Describe(Fields& fields) {
    fields.Add("m_goCamera2D", m_goCamera2D);
    fields.Add("m_goCamera3D", m_goCamera3D);
    fields.Add("m_pt3D", m_pt3D);
    fields.Add("m_pt3DLookAt", m_pt3DLookAt);
}

void CameraController::OnCreate() {
    liveCameraController = this;
    m_goCamera2D->SetActive(false);
    m_goCamera3D->SetActive(false);
}

void CameraController::AdaptScreen(bool bWidthTooSmall, float fScreenUseagePercent) {
    const Handle<Camera> top = m_goCamera2D->GetComponent<Camera>();
    top->SetClear(CameraClear::Color);
    top->SetBackground(Color::Black());

    const float height = bWidthTooSmall ? fScreenUseagePercent : 1;
    // The picture is centred: a share of 0.8 starts the viewport at 0.1 of the height and leaves
    // bars of 0.1 above and below.
    for (const Handle<Node>& node : {m_goCamera2D, m_goCamera3D})
        node->GetComponent<Camera>()->SetViewport({0, (1 - height) / 2, 1, height});
}

void CameraController::SetPostProcessingType(int iType) {
    SetCameraPostProcessingType(*m_goCamera2D->GetComponent<Camera>(), iType);
    SetCameraPostProcessingType(*m_goCamera3D->GetComponent<Camera>(), iType);
}

void CameraController::SetCameraTypeImmediately(CameraType type) {
    // Set before the rest, because IsUse3DCamera reads it in each step below.
    m_cameraType = type;
    m_goCamera2D->SetActive(!IsUse3DCamera());
    m_goCamera3D->SetActive(IsUse3DCamera());
    if (IsUse3DCamera())
        Place3DCamera(m_pt3D, m_pt3DLookAt);
    else
        FinishMove();
}

void CameraController::SetCameraType(CameraType type) {
    if (type != m_cameraType)
        SetCameraTypeImmediately(type);
}

Handle<Camera> CameraController::GetCurrentCamera() const {
    return (IsUse3DCamera() ? m_goCamera3D : m_goCamera2D)->GetComponent<Camera>();
}

void CameraController::PreShowWaitPlayerShoot(Vector3 posWhiteBall, Vector3 posStick) {
    if (m_stateOf3D != LOOK_ONLY)
        return;
    m_f3DViewLenPercent = kDefaultZoom;
    // The state has to change before Change3DView, which ignores calls in LOOK_ONLY. That call,
    // with a drag of 0, keeps the default zoom and works out the stick view that both branches
    // below need.
    m_stateOf3D = LOOK_TO_STICK;
    Change3DView(posWhiteBall, posStick, 0);
    if (IsUse3DCamera())
        BeginMove(LookView(), StickView(posWhiteBall - m_pt3DStickControll));
    else
        ViewToWaitPlayerShoot();
}

void CameraController::ViewToWaitPlayerShoot() {
    // LOOK_ONLY is let in as well, which reaches the stick view without a move.
    if (m_stateOf3D != LOOK_ONLY && m_stateOf3D != LOOK_TO_STICK)
        return;
    // The state is set before the callback, so IsCanStickMove is already true for the code that it
    // runs.
    m_stateOf3D = STICK_CONTROL;
    Place3DCamera(m_pt3DStickControll, m_pt3DStickControllLookAt);
    MatchListener::Instance->CallBack_CameraViewToSitckOK();
}

void CameraController::Change3DView(Vector3 posWhiteBall, Vector3 posStick, float fDeltaY) {
    if (m_stateOf3D != LOOK_TO_STICK && m_stateOf3D != STICK_CONTROL)
        return;
    // Each pixel takes 0.005 off the zoom, so from the default of a third, about 67 pixels upwards
    // reach the closest view.
    m_f3DViewLenPercent = Clamp01(m_f3DViewLenPercent - kZoomPerPixel * fDeltaY);
    const Vector3 aim = (posWhiteBall - posStick).Normalized();
    const Vector3 behind = -aim * Mix(kNearestStickView, kFarthestStickView, m_f3DViewLenPercent);
    const float tilt = Mix(kLowestTiltDegrees, kHighestTiltDegrees, m_f3DViewLenPercent);
    // The axis is level and at right angles to the aim, so the turn lifts the camera from behind
    // the ball. For an aim along +x the axis is -z, and at zoom 0 the camera ends 0.47 behind the
    // ball and 0.17 above it.
    m_pt3DStickControll = posWhiteBall + Quaternion::AngleAxis(tilt, {aim.z, 0, -aim.x}) * behind;
    m_pt3DStickControllLookAt = posWhiteBall + aim * kLookAhead;
    // During a move only the stored view changes. The move keeps the end that BeginMove copied,
    // and the arrival then places the camera at the newer view.
    if (m_stateOf3D == STICK_CONTROL)
        Place3DCamera(m_pt3DStickControll, m_pt3DStickControllLookAt);
}

void CameraController::TurnViewToLookOnly(bool bShoot) {
    // Stored before the state is tested, so a second call during the way back still decides what
    // the arrival reports.
    m_bShootAfterViewToLook = bShoot;
    if (m_stateOf3D != STICK_CONTROL)
        return;
    m_stateOf3D = STICK_TO_LOOK;
    if (IsUse3DCamera())
        BeginMove(StickView(m_goCamera3D->Forward()), LookView());
    else
        FinishMove();
}

void CameraController::ViewToLookOnly(bool bForce, bool bShoot) {
    // A forced call goes on to the callback even when the state is LOOK_ONLY already.
    if (!bForce && m_stateOf3D != STICK_CONTROL && m_stateOf3D != STICK_TO_LOOK)
        return;
    m_stateOf3D = LOOK_ONLY;
    Place3DCamera(m_pt3D, m_pt3DLookAt);
    MatchListener::Instance->CallBack_CameraViewToLookOK(bShoot);
}

// The camera swings round the point that it looks at; a straight line between the views could cross the table.
void CameraController::OnFrame() {
    if (m_stateOf3D != LOOK_TO_STICK && m_stateOf3D != STICK_TO_LOOK)
        return;
    m_f3DViewChangeTime += Clock::DeltaTime();
    // Tested before the share is worked out, so the share stays below 1 and the last position
    // comes from the arrival method, not from mixing.
    if (m_f3DViewChangeTime >= m_f3DTotalViewChangeTime) {
        FinishMove();
        return;
    }
    const Camera3DMoveInfo& from = m_3dMovingBeginInfo;
    const Camera3DMoveInfo& to = m_3dMovingEndInfo;
    const float share = m_f3DViewChangeTime / m_f3DTotalViewChangeTime;
    const Vector3 lookAt = Mix(from.ptLookAt, to.ptLookAt, share);
    // Angle, distance and height are mixed separately. Halfway between 0 and 90 degrees the
    // heading is 45 degrees off +x, and the camera stands behind the look-at point on that line,
    // at the mean of the two distances.
    const Vector3 heading = Quaternion::Euler(0, Mix(from.fAngle, to.fAngle, share), 0) * Vector3::Right();
    const Vector3 offset = -heading * Mix(from.fLenOfXZPlane, to.fLenOfXZPlane, share);
    Place3DCamera(lookAt + offset.WithY(Mix(from.ptPos.y, to.ptPos.y, share)), lookAt);
}

CameraController::Camera3DMoveInfo CameraController::Camera3DMoveInfo::Of(Vector3 position, Vector3 lookAt,
                                                                          Vector3 heading) {
    // The heading is flattened so that the camera's tilt does not enter the angle. The length is
    // level too, as OnFrame mixes the height by itself.
    return {position, lookAt, SignedAngle(Vector3::Right(), heading.WithY(0), Vector3::Up()),
            Distance(position.XZ(), lookAt.XZ())};
}

CameraController::Camera3DMoveInfo CameraController::LookView() const {
    // A heading of +x makes this end's angle 0, so a move turns by the stick view's angle alone,
    // at most half a turn.
    return Camera3DMoveInfo::Of(m_pt3D, m_pt3DLookAt, Vector3::Right());
}

CameraController::Camera3DMoveInfo CameraController::StickView(Vector3 heading) const {
    return Camera3DMoveInfo::Of(m_pt3DStickControll, m_pt3DStickControllLookAt, heading);
}

void CameraController::BeginMove(const Camera3DMoveInfo& from, const Camera3DMoveInfo& to) {
    m_3dMovingBeginInfo = from;
    m_3dMovingEndInfo = to;
    m_f3DViewChangeTime = 0;
    // A move without a turn takes 0.2 seconds, one of 90 degrees 0.35 and one of 180 degrees 0.5.
    // The fixed part keeps the total above 0, and OnFrame divides by it.
    m_f3DTotalViewChangeTime =
        kStraightMoveSeconds + std::abs(from.fAngle - to.fAngle) / 180 * kExtraSecondsPerHalfTurn;
    Log::Info("change view time : {}", m_f3DTotalViewChangeTime);
}

// Does nothing in the two resting states, so a change of camera can call it without asking whether
// a move is running.
void CameraController::FinishMove() {
    if (m_stateOf3D == LOOK_TO_STICK)
        ViewToWaitPlayerShoot();
    else if (m_stateOf3D == STICK_TO_LOOK)
        ViewToLookOnly(false, m_bShootAfterViewToLook);
}

void CameraController::Place3DCamera(Vector3 position, Vector3 lookAt) {
    m_goCamera3D->SetPosition(position);
    m_goCamera3D->LookAt(lookAt);
}

} // namespace billiards
