/*
 * Hands press, drag, release and click unchanged to the stick's handlers of the same names. The
 * layer keeps no gesture state, so if the stick is replaced during a drag, the new one gets the
 * rest of it.
 */
#include "match/panels/controls/StickTouchLayer.h"

#include "match/controller/MatchViews.h"

namespace billiards {

void StickTouchLayer::EventTrigger_OnPointerDown(const PointerEventData& eventData) {
    if (m_3dStick)
        m_3dStick->EventTrigger_OnPointerDown(eventData);
}

void StickTouchLayer::EventTrigger_OnDrag(const PointerEventData& eventData) {
    if (m_3dStick)
        m_3dStick->EventTrigger_OnDrag(eventData);
}

void StickTouchLayer::EventTrigger_OnPointerUp(const PointerEventData& eventData) {
    if (m_3dStick)
        m_3dStick->EventTrigger_OnPointerUp(eventData);
}

void StickTouchLayer::EventTrigger_OnPointerClick(const PointerEventData& eventData) {
    if (m_3dStick)
        m_3dStick->EventTrigger_OnPointerClick(eventData);
}

} // namespace billiards
