#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace billiards {

/// What the aim markers ask of the test overlay, when there is one.
class AimOverlay {
public:
    static inline Handle<AimOverlay> Instance;

    virtual ~AimOverlay() = default;
    /// Whether the two lines after a contact are to run across the table.
    virtual bool IsLongAimLine() const = 0;
};

/// Lays the aim's markers on the cloth. `start` is the cue ball and `contact` its centre when it first touches.
///
/// Fields: the six markers, of which the lines are one unit long, along -z; and "lineGrowth", by how many ball radii
/// the line of a ball grows as its share of the shot goes from none to all.
class Aim3D final : public Component {
public:
    void SetAimToBoard(Vector3 start, Vector3 contact) { ShowApproach(start, contact, true); }
    void SetAimToPocket(Vector3 start, Vector3 contact) { ShowApproach(start, contact, false); }
    /// Only a legal contact shows where the two balls go.
    void SetAimToBall(Vector3 start, Vector3 contact, Vector3 whiteBallDir, Vector3 posHitBall, Vector3 hitBallDir,
                      bool bIsLegalBall);

    void Describe(Fields& fields) override;

private:
    static float GetBallRadius();
    static float GetLinePosY();
    static Vector3 AjustPos(Vector3 position) { return position.WithY(GetLinePosY()); }
    static void LayLine(Node& line, Vector3 ballCentre, Vector3 direction, float length);

    void ShowApproach(Vector3 start, Vector3 contact, bool bIsLegalBall);
    void SetAimDirLine(Vector3 start, Vector3 contact);
    void SetAimBall(Vector3 contact, bool bIsLegalBall);
    void SetHitBall(Vector3 posHitBall, Vector3 direction, float fPercent);
    void SetWhiteBallReflect(Vector3 contact, Vector3 direction, float fPercent);
    float LineLength(float fPercent) const;

    Handle<Node> m_goLineToAimBall;
    Handle<Node> m_goAimBallCircle;
    Handle<Node> m_goAimBallCircleError;
    Handle<Node> m_goWhiteBallReflectLine;
    Handle<Node> m_goHitBallCircle;
    Handle<Node> m_goHitBallDirLine;
    float m_lineGrowth = 1;
};

} // namespace billiards
