#pragma once

#include "engine/ui/input/UIEventHandler.h"
#include "lobby/kit/BLD_Panel.h"

namespace billiards {

/// A panel that takes every pointer event on its node, so that none reaches what lies behind it.
class TouchControl : public BLD_Panel {
public:
    virtual void EventTrigger_OnPointerDown(const PointerEventData& eventData) = 0;
    virtual void EventTrigger_OnDrag(const PointerEventData& eventData) = 0;
    virtual void EventTrigger_OnPointerUp(const PointerEventData& eventData) = 0;
    virtual void EventTrigger_OnPointerClick(const PointerEventData&) {}

    /// Binds the handlers to the node's event trigger, which is added when it has none.
    void OnCreate() override;

protected:
    /// For a control that need not tell a tap from a drag: it then follows the finger from the first pixel.
    void WaiveDragThreshold();
};

} // namespace billiards
