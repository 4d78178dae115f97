#pragma once

#include "match/panels/controls/TouchControl.h"

namespace billiards {

/// The power slider: the place of the finger on the track is the power, and lifting it shoots.
class PowerController : public TouchControl {
public:
    /// A release at this power or less is a cancel.
    static constexpr float kCancelPower = 0.03f;

    /// 0 to 1 while the finger is down, else 0.
    float PowerPercent() const { return m_fPowerPercent; }
    /// Drops the press and puts the knob at rest.
    void ResetPowerPos();

    void EventTrigger_OnPointerDown(const PointerEventData& eventData) override;
    void EventTrigger_OnDrag(const PointerEventData& eventData) override;
    void EventTrigger_OnPointerUp(const PointerEventData& eventData) override;

    void OnCreate() override;
    void OnEnable() override { ResetPowerPos(); }

protected:
    bool IsPressed() const { return m_bPointerDown; }

private:
    void FollowFinger(Vector2 screenPoint);
    void Release(float power) const;

    Handle<Node> m_goPowerMoveNode;
    bool m_bPointerDown = false;
    float m_fPowerPercent = 0;
};

} // namespace billiards
