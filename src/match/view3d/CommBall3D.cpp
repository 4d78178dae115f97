/*
 * Keeps a ball's shadow and glow in place while the ball turns, and rolls a potted ball along the
 * tray by its own arithmetic. A roll has three stretches: towards -x, round a corner, and towards
 * -z to the slot. OnFrame passes what is left of a frame's step from one stretch to the next, so
 * no distance is lost where they meet. OutFromPocketAni sets the state that OnFrame works on, and
 * BPRolling switches the roll on and off.
 */
#include "match/view3d/CommBall3D.h"

#include "engine/core/Random.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "match/view3d/ViewParts.h"
#include "physics/PhysicsManager.h"

namespace billiards {
namespace {

constexpr float kTrayRadiiPerSecond = 8;
/// How far round the corner a ball gets for a step of one radius.
constexpr float kCornerDegreesPerRadius = 0.5f * kRadToDeg;
constexpr float kCornerDegrees = 90;
constexpr float kTrayClickVolume = 0.1f;

// Points away from the corner's centre: +z at 0 degrees and -x at 90, which suits a ball that
// comes in towards -x and leaves towards -z.
Vector3 OutOfCorner(float degrees) {
    return Quaternion::Euler(0, -degrees, 0) * Vector3::Forward();
}

} // namespace

void CommBall3D::OnCreate() {
    m_radius = PhysicsManager::Instance()->BallRadius();
    m_goShadow = SpawnTemplate("8ball_yingzi", &GetNode(), "ball_shadow");
    m_effLight = SpawnTemplate("eff_glow", &GetNode(), "eff_light");
    m_effLight->SetActive(false);
}

void CommBall3D::ReturnToTable() {
    m_goShadow->SetActive(true);
    BPRolling = false;
}

void CommBall3D::SetLightEff(bool bShow) {
    if (m_effLight)
        m_effLight->SetActive(bShow);
}

// Late, once the physics has moved and turned the ball, which carries both with it.
void CommBall3D::OnLateFrame() {
    const Vector3 centre = GetNode().Position();
    if (m_goShadow->IsActive()) {
        m_goShadow->SetPosition(centre - Vector3::Up() * (m_radius - kDecalLift));
        m_goShadow->SetRotation({});
    }
    if (m_effLight->IsActive()) {
        m_effLight->SetPosition(centre + Vector3::Up() * (m_radius + kDecalLift));
        m_effLight->SetEulerAngles({90, 0, 0});
    }
}

void CommBall3D::OutFromPocket(Vector3 ptEnd) {
    AppearInTray(ptEnd);
    // Ends a roll that is still under way, or OnFrame would go on moving the ball.
    BPRolling = false;
}

void CommBall3D::OutFromPocketAni(const TrayTrack& track, Vector3 ptBegin, Vector3 ptEnd, bool bPlaySound) {
    AppearInTray(ptBegin);
    BPRolling = true;
    m_track = track;
    m_rollState = RS_X;
    m_fAngleInCorner = 0;
    m_ptBpRollingEnd = ptEnd;
    m_bPlaySoundRollingEnd = bPlaySound;
}

void CommBall3D::AppearInTray(Vector3 position) {
    const auto anyAngle = [] { return Random::Shared().Range(0.0f, 360.0f); };
    m_goShadow->SetActive(false);
    GetNode().SetActive(true);
    GetNode().SetEulerAngles({anyAngle(), anyAngle(), anyAngle()});
    GetNode().SetPosition(position);
}

void CommBall3D::OnFrame() {
    if (!BPRolling)
        return;
    float step = Clock::DeltaTime() * kTrayRadiiPerSecond * m_radius;
    // These are separate tests, not a chain of else, so a stretch that ends hands over within the
    // same frame.
    if (m_rollState == RS_X)
        step = RollOut(step);
    if (m_rollState == RS_CORNER)
        step = RollRoundCorner(step);
    if (m_rollState == RS_Z)
        RollToSlot(step);
}

float CommBall3D::RollOut(float step) {
    const Vector3 position = GetNode().Position();
    const float left = position.x - m_track.m_ptBPCornerBegin.x;
    if (step >= left)
        m_rollState = RS_CORNER;
    RollStraight(position - Vector3::Right() * std::min(step, left));
    // With a step of 3 and 1 left, the corner gets 2. The result is negative while the ball is
    // still on this stretch, and OnFrame then passes it to no one.
    return step - left;
}

float CommBall3D::RollRoundCorner(float step) {
    // Half a radian, about 28.6 degrees, for each radius of step, so the whole corner uses up
    // about 3.14 radii.
    const float wanted = step / m_radius * kCornerDegreesPerRadius;
    const float left = kCornerDegrees - m_fAngleInCorner;
    if (wanted >= left)
        m_rollState = RS_Z;
    const float turn = std::min(wanted, left);
    // The outward direction is also the rolling axis: for a way towards -x, the cross product in
    // RollStraight gives +z, just as 0 degrees does here.
    Spin(turn, OutOfCorner(m_fAngleInCorner));
    m_fAngleInCorner += turn;
    GetNode().SetPosition(m_track.OnCorner(OutOfCorner(m_fAngleInCorner)));
    return (wanted - turn) / kCornerDegreesPerRadius * m_radius;
}

void CommBall3D::RollToSlot(float step) {
    // Left unclamped, so that the test below can tell when the slot is reached, while the ball
    // itself is held at the slot's z.
    const float z = GetNode().Position().z - step;
    RollStraight({m_ptBpRollingEnd.x, m_ptBpRollingEnd.y, std::max(z, m_ptBpRollingEnd.z)});
    if (z > m_ptBpRollingEnd.z)
        return;
    BPRolling = false;
    if (m_bPlaySoundRollingEnd)
        BLD_SoundManage::PlayEffectSound("sound_8ball_ball_3", false, kTrayClickVolume);
}

void CommBall3D::RollStraight(Vector3 to) {
    const Vector3 way = to - GetNode().Position();
    // Rolling without slipping: a way of one radius turns the ball by one radian, about 57.3
    // degrees.
    Spin(way.Length() / m_radius * kRadToDeg, Cross(Vector3::Up(), way).Normalized());
    GetNode().SetPosition(to);
}

void CommBall3D::Spin(float degrees, Vector3 axis) {
    GetNode().RotateAround(GetNode().Position(), axis, degrees);
}

} // namespace billiards
