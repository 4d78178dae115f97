#pragma once

#include "match/panels/controls/TouchControl.h"

namespace billiards {

class IStickView;

/// The touch area over the table. It passes every touch on to the stick, which does the aiming.
class StickTouchLayer final : public TouchControl {
public:
    /// Without a stick, touches do nothing.
    void Set3DStick(Handle<IStickView> p3DStick) { m_3dStick = std::move(p3DStick); }

    void EventTrigger_OnPointerDown(const PointerEventData& eventData) override;
    void EventTrigger_OnDrag(const PointerEventData& eventData) override;
    void EventTrigger_OnPointerUp(const PointerEventData& eventData) override;
    void EventTrigger_OnPointerClick(const PointerEventData& eventData) override;

private:
    Handle<IStickView> m_3dStick;
};

} // namespace billiards
