/*
 * Stores the strike point as a fraction of the radius and an angle, and draws a marker for it.
 * Touches on the pictured ball arrive through SideTouch, those beside it through the layer's own
 * handlers, and changes from both end in SetSide. During a replay m_bIsShowByNet blocks these
 * changes while OnFrame glides the marker out, hides the layer and reports to the match listener.
 */
#include "match/panels/controls/BallSideLayer.h"

#include "engine/core/Clock.h"
#include "engine/ui/ScreenPoints.h"
#include "match/controller/MatchListener.h"

namespace billiards {
namespace {

// Seconds for which a replayed marker waits at the centre, glides out, and stays.
constexpr float kTimeBeforeSync = 0.2f;
constexpr float kTimeSync = 0.3f;
constexpr float kTimeAfterSync = 0.4f;

// Goes the other way from SpinAngleOf: 0 degrees is (1, 0) and 90 degrees is (0, 1).
Vector2 SpinDirection(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

float SpinAngleOf(Vector2 point) {
    return SignedAngle(Vector2(1, 0), point);
}

} // namespace

/// Touches on the pictured ball: a tap places the point, and a drag moves it.
class BallSideLayer::SideTouch final : public TouchControl {
public:
    Handle<BallSideLayer> m_ballSideLayer;

    void EventTrigger_OnPointerDown(const PointerEventData&) override {
        m_bTouchSideArea = true;
        m_bDrag = false;
    }
    void EventTrigger_OnDrag(const PointerEventData& eventData) override {
        if (!m_bTouchSideArea)
            return;
        m_ballSideLayer->CallBack_TouchMove(eventData.delta);
        m_bDrag = true;
    }
    void EventTrigger_OnPointerUp(const PointerEventData& eventData) override {
        // A tap is acted on at the release, since until then the touch may still become a drag.
        if (m_bTouchSideArea && !m_bDrag)
            m_ballSideLayer->CallBack_Click(eventData.position);
        m_bTouchSideArea = m_bDrag = false;
    }
    // A press that was interrupted by hiding the layer must not count when it is shown again.
    void OnEnable() override { m_bTouchSideArea = m_bDrag = false; }

private:
    bool m_bTouchSideArea = false;
    bool m_bDrag = false;
};

void BallSideLayer::OnCreate() {
    TouchControl::OnCreate();
    Instance = this;
    Part("BallTouchAera")->AddComponent<SideTouch>()->m_ballSideLayer = this;
    m_goStickRootNode = Part("StickRoot");
    Hide();
}

void BallSideLayer::Show() {
    // This also ends a running replay, without its callback.
    m_bIsShowByNet = m_bPointerDown = m_bPointerDrag = false;
    GetNode().SetActive(true);
    Refresh();
}

bool BallSideLayer::ShowSyncByNet() {
    // Goes by the value with the dead zone applied, so a stored 0.05 is refused just like 0.
    if (SideRadiusPercent() == 0)
        return false;
    m_fNowSyncTime = 0;
    m_bIsShowByNet = true;
    GetNode().SetActive(true);
    PlaceMarker(0);
    return true;
}

void BallSideLayer::OnFrame() {
    if (!m_bIsShowByNet)
        return;
    m_fNowSyncTime += Clock::DeltaTime();
    // The share is negative during the wait and is clamped to 0. It is 0.5 at 0.35 s and 1 from
    // 0.5 s on, and the replay ends at 0.9 s.
    PlaceMarker(Clamp01((m_fNowSyncTime - kTimeBeforeSync) / kTimeSync));
    if (m_fNowSyncTime < kTimeBeforeSync + kTimeSync + kTimeAfterSync)
        return;
    // The flag and the layer are put away before the callback, so that whatever it shows is not
    // hidden again here.
    m_bIsShowByNet = false;
    Hide();
    MatchListener::Instance->CallBack_ShowBallSideOK();
}

Vector2 BallSideLayer::SidePoint() const {
    return SpinDirection(m_fSideAngle) * SideRadiusPercent();
}

void BallSideLayer::SetSide(float radiusPercent, float angle) {
    m_fSideRadiusPercent = radiusPercent;
    m_fSideAngle = angle;
    Refresh();
}

void BallSideLayer::PlaceMarker(float shareOfTheWay) {
    // At the largest fraction, 0.6, the marker lies 210 * 1.17 * 0.6 = 147.42 units out. Inside
    // the dead zone SidePoint is zero, so it sits at the centre.
    m_goStickRootNode->SetLocalPosition(Vector3(SidePoint() * (MAX_RADIUS * SHOW_RADIUS_SCALE * shareOfTheWay)));
}

void BallSideLayer::CallBack_TouchMove(Vector2 delta) {
    if (m_bIsShowByNet)
        return;
    // Starts from the raw fraction, not SideRadiusPercent, so that small steps inside the dead
    // zone add up: three drags of 4 units from the centre give 0.019, 0.038 and 0.057, and the
    // last one counts as spin.
    const Vector2 point = SpinDirection(m_fSideAngle) * (MAX_RADIUS * m_fSideRadiusPercent) + delta;
    const float radius = std::min(point.Length() / MAX_RADIUS, MAX_RADIUS_PERCENT);
    // Only on the way in: a point that starts at the centre must be able to creep out.
    const bool snaps = m_fSideRadiusPercent >= kDeadZone && radius < kDeadZone;
    SetSide(snaps ? 0 : radius, SpinAngleOf(point));
}

void BallSideLayer::CallBack_Click(Vector2 screenPoint) {
    if (m_bIsShowByNet)
        return;
    const Vector2 point = ScreenPointToLocalPoint(*m_goStickRootNode->Parent(), screenPoint);
    const float radius = point.Length() / MAX_RADIUS;
    // The division undoes the drawing scale: a tap 140 units out is 0.667 of the radius, is stored
    // as 0.57 and is drawn at 140 again. A tap near the centre is raised to 0.05, which still
    // counts as no spin.
    if (radius <= 1)
        SetSide(Clamp(radius / SHOW_RADIUS_SCALE, kDeadZone, MAX_RADIUS_PERCENT), SpinAngleOf(point));
}

void BallSideLayer::EventTrigger_OnPointerDown(const PointerEventData&) {
    if (!m_bIsShowByNet)
        m_bPointerDown = true;
}

void BallSideLayer::EventTrigger_OnDrag(const PointerEventData& eventData) {
    if (m_bIsShowByNet || !m_bPointerDown)
        return;
    // Stays set until the release, so a drag that returns to its start does not close the layer.
    m_bPointerDrag = true;
    CallBack_TouchMove(eventData.delta);
}

void BallSideLayer::EventTrigger_OnPointerUp(const PointerEventData&) {
    if (m_bIsShowByNet)
        return;
    if (m_bPointerDown && !m_bPointerDrag)
        OnClick_Close();
    m_bPointerDown = m_bPointerDrag = false;
}

} // namespace billiards
