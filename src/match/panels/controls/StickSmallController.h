#pragma once

#include "match/panels/controls/TouchControl.h"

namespace billiards {

class IStickView;

/// The fine-aim wheel: a drag over the screen's height turns the stick by two degrees.
class StickSmallController : public TouchControl {
public:
    /// The period of the ribbed strip, in the wheel's units.
    static constexpr float MAX_POS_Y = 332;

    /// Without a stick the wheel only ticks.
    void Set3DStick(Handle<IStickView> stick) { m_3dStick = std::move(stick); }
    /// Wraps the scroll offset and places the two strips.
    void Refresh();

    void EventTrigger_OnPointerDown(const PointerEventData& eventData) override;
    void EventTrigger_OnDrag(const PointerEventData& eventData) override;
    void EventTrigger_OnPointerUp(const PointerEventData& eventData) override;

    void OnCreate() override;

protected:
    /// The factor on the turn, asked at every press.
    virtual float Sensitivity() const { return 1; }

private:
    void Tick(float step);

    Handle<IStickView> m_3dStick;
    Handle<Node> m_tsScale0;
    Handle<Node> m_tsScale1;
    bool m_bPointerDown = false;
    float m_fSensitivityFactor = 1;
    float m_fNowBasePosY = 0;
    float m_fLastPosY = 0;
    float m_fLastPlaySoundPosY = 0;
    float m_fLastMoveDirY = 0;
};

} // namespace billiards
