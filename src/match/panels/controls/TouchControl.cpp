/*
 * Connects the pointer events of a node to four virtual handlers, so the overrides of the subclass
 * are what runs.
 */
#include "match/panels/controls/TouchControl.h"

#include "engine/ui/input/EventTrigger.h"

namespace billiards {

void TouchControl::OnCreate() {
    const Handle<EventTrigger> trigger = GetNode().GetOrAddComponent<EventTrigger>();
    trigger->On(UIEventType::PointerDown).Add(this, &TouchControl::EventTrigger_OnPointerDown);
    trigger->On(UIEventType::Drag).Add(this, &TouchControl::EventTrigger_OnDrag);
    trigger->On(UIEventType::PointerUp).Add(this, &TouchControl::EventTrigger_OnPointerUp);
    trigger->On(UIEventType::PointerClick).Add(this, &TouchControl::EventTrigger_OnPointerClick);
}

void TouchControl::WaiveDragThreshold() {
    // Uses the trigger that OnCreate adds, so a subclass has to call TouchControl::OnCreate first.
    GetNode().GetComponent<EventTrigger>()->SetDragsAtOnce(true);
}

} // namespace billiards
