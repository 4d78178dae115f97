#pragma once

#include "match/panels/controls/TouchControl.h"

namespace billiards {

/// The pop-up on which the shooter chooses where the tip strikes the cue ball. It also replays the opponent's choice.
class BallSideLayer final : public TouchControl {
public:
    /// The pictured ball's radius, in the layer's units.
    static constexpr float MAX_RADIUS = 210;
    /// The most spin, as a fraction of that radius.
    static constexpr float MAX_RADIUS_PERCENT = 0.6f;
    /// The marker is drawn this much further out than the stored point.
    static constexpr float SHOW_RADIUS_SCALE = 1.17f;
    /// This fraction and less counts as no spin.
    static constexpr float kDeadZone = 0.05f;

    /// The scene's one layer; empty outside a match.
    static inline Handle<BallSideLayer> Instance;

    void Show();
    /// Replays the stored point, then calls CallBack_ShowBallSideOK. False, and nothing happens, when it has no spin.
    bool ShowSyncByNet();

    /// The point's distance from the centre as a fraction of the radius; 0 inside the dead zone.
    float SideRadiusPercent() const { return m_fSideRadiusPercent > kDeadZone ? m_fSideRadiusPercent : 0; }
    /// Degrees from the right axis towards the up axis.
    float SideAngle() const { return m_fSideAngle; }
    /// The two as a point on a ball of radius 1.
    Vector2 SidePoint() const;
    /// Stores the point as it is given, and shows it.
    void SetSide(float radiusPercent, float angle);
    void ResetSideInfo() { SetSide(0, 0); }
    /// Puts the marker on the stored point.
    void Refresh() { PlaceMarker(1); }

    /// Moves the point by a pointer's movement.
    void CallBack_TouchMove(Vector2 delta);
    /// Puts the marker under a screen point, unless that lies beside the ball.
    void CallBack_Click(Vector2 screenPoint);

    /// For touches beside the ball: a drag moves the point, and a tap closes the layer.
    void EventTrigger_OnPointerDown(const PointerEventData& eventData) override;
    void EventTrigger_OnDrag(const PointerEventData& eventData) override;
    void EventTrigger_OnPointerUp(const PointerEventData& eventData) override;

    void OnCreate() override;
    void OnFrame() override;

private:
    class SideTouch;

    void PlaceMarker(float shareOfTheWay);

    Handle<Node> m_goStickRootNode;
    float m_fSideRadiusPercent = 0;
    float m_fSideAngle = 0;
    bool m_bPointerDown = false;
    bool m_bPointerDrag = false;
    bool m_bIsShowByNet = false;
    float m_fNowSyncTime = 0;
};

} // namespace billiards
