/*
 * Turns one aim prediction into markers on the cloth: a line up to the contact, a circle there
 * and, for a legal ball, a circle on the struck ball and a line for each ball's way on. Each kind
 * of aim goes through ShowApproach first, which hides the struck ball's markers, so nothing of the
 * last aim stays when the next one ends at a cushion. Lines get their length by scaling along z.
 */
#include "match/view3d/Aim3D.h"

#include "engine/scene/Fields.h"
#include "match/view3d/ViewParts.h"
#include "physics/PhysicsManager.h"

namespace billiards {
namespace {

constexpr float kShortestLineRadii = 0.5f;
constexpr float kLongAimExtraLength = 3;

} // namespace

void Aim3D::Describe(Fields& fields) {
    fields.Add("m_goLineToAimBall", m_goLineToAimBall);
    fields.Add("m_goAimBallCircle", m_goAimBallCircle);
    fields.Add("m_goAimBallCircleError", m_goAimBallCircleError);
    fields.Add("m_goWhiteBallReflectLine", m_goWhiteBallReflectLine);
    fields.Add("m_goHitBallCircle", m_goHitBallCircle);
    fields.Add("m_goHitBallDirLine", m_goHitBallDirLine);
    fields.Add("lineGrowth", m_lineGrowth);
}

void Aim3D::SetAimToBall(Vector3 start, Vector3 contact, Vector3 whiteBallDir, Vector3 posHitBall, Vector3 hitBallDir,
                         bool bIsLegalBall) {
    ShowApproach(start, contact, bIsLegalBall);
    if (!bIsLegalBall)
        return;
    // The cosine of the angle between the two balls' ways: 1 for a full hit, near 0 for a thin
    // cut. The struck ball's line takes this share and the cue ball's line the rest, so a cut of
    // 60 degrees gives each 0.5.
    const float fullness = Dot((contact - start).Normalized(), hitBallDir.Normalized());
    SetHitBall(posHitBall, hitBallDir, fullness);
    SetWhiteBallReflect(contact, whiteBallDir, 1 - fullness);
}

void Aim3D::ShowApproach(Vector3 start, Vector3 contact, bool bIsLegalBall) {
    SetAimDirLine(start, contact);
    SetAimBall(contact, bIsLegalBall);
    for (const Handle<Node>& marker : {m_goWhiteBallReflectLine, m_goHitBallCircle, m_goHitBallDirLine})
        marker->SetActive(false);
}

void Aim3D::SetAimDirLine(Vector3 start, Vector3 contact) {
    // The distance is between centres, so one radius comes off at each end. Centres 1.5 radii
    // apart give -0.5 radii, and LayLine then hides the line.
    LayLine(*m_goLineToAimBall, start, contact - start, Distance(start, contact) - 2 * GetBallRadius());
}

void Aim3D::SetAimBall(Vector3 contact, bool bIsLegalBall) {
    m_goAimBallCircle->SetActive(bIsLegalBall);
    m_goAimBallCircleError->SetActive(!bIsLegalBall);
    for (const Handle<Node>& circle : {m_goAimBallCircle, m_goAimBallCircleError})
        circle->SetPosition(AjustPos(contact));
}

void Aim3D::SetHitBall(Vector3 posHitBall, Vector3 direction, float fPercent) {
    m_goHitBallCircle->SetActive(true);
    m_goHitBallCircle->SetPosition(AjustPos(posHitBall));
    LayLine(*m_goHitBallDirLine, posHitBall, direction, LineLength(fPercent));
}

void Aim3D::SetWhiteBallReflect(Vector3 contact, Vector3 direction, float fPercent) {
    LayLine(*m_goWhiteBallReflectLine, contact, direction, LineLength(fPercent));
}

float Aim3D::LineLength(float fPercent) const {
    const bool isLong = AimOverlay::Instance && AimOverlay::Instance->IsLongAimLine();
    // With a growth of 1, a line is 0.5 radii long for no share and 1.5 radii for a full one.
    // Without an overlay the extra length is left out.
    return GetBallRadius() * (kShortestLineRadii + m_lineGrowth * Clamp01(fPercent)) +
           (isLong ? kLongAimExtraLength : 0);
}

// A line starts at its ball's surface. Where the ghost ball overlaps the cue ball there is no room for one.
void Aim3D::LayLine(Node& line, Vector3 ballCentre, Vector3 direction, float length) {
    line.SetActive(length > 0);
    line.SetEulerAngles({0, YawFromBack(direction), 0});
    line.SetLocalScale({1, 1, length});
    line.SetPosition(AjustPos(ballCentre + direction.Normalized() * GetBallRadius()));
}

float Aim3D::GetBallRadius() {
    return PhysicsManager::Instance()->BallRadius();
}

float Aim3D::GetLinePosY() {
    return PhysicsManager::Instance()->TableHorizontalPosY() + kDecalLift;
}

} // namespace billiards
