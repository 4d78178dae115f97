/*
 * Passes the UI events that reach its node to the listeners registered for their type. The handler
 * overrides all funnel into Raise, which looks the type up in a map that On fills on demand. An
 * event stops at this node even when nobody listens for it, so a scroll view further up gets no
 * drag or wheel turn that starts here.
 */
#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/input/UIEventHandler.h"

#include <map>

namespace engine {

/// Takes every UI event on its node, so that none bubbles further, and hands it to listeners:
/// `trigger->On(UIEventType::Drag).Add(this, &Wheel::OnDrag)`. A subclass may override the handlers instead.
class EventTrigger : public UIEventHandler {
public:
    // The first call for a type creates its empty event. The reference stays good when other types
    // are added, because a std::map does not move its elements.
    Event<const PointerEventData&>& On(UIEventType type) { return m_events[type]; }

    // PointerSystem asks for this at each movement until the drag has begun, so a change during a
    // press still counts.
    void SetDragsAtOnce(bool atOnce) { m_dragsAtOnce = atOnce; }

    bool DragsAtOnce() const override { return m_dragsAtOnce; }
    bool Wants(UIEventType) const override { return true; }
    // A subclass that overrides one of these handlers cuts off the listeners for that type, unless
    // it calls this version as well.
    void OnPointerEnter(const PointerEventData& e) override { Raise(UIEventType::PointerEnter, e); }
    void OnPointerExit(const PointerEventData& e) override { Raise(UIEventType::PointerExit, e); }
    void OnPointerDown(const PointerEventData& e) override { Raise(UIEventType::PointerDown, e); }
    void OnPointerUp(const PointerEventData& e) override { Raise(UIEventType::PointerUp, e); }
    void OnPointerClick(const PointerEventData& e) override { Raise(UIEventType::PointerClick, e); }
    void OnInitializePotentialDrag(const PointerEventData& e) override {
        Raise(UIEventType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(const PointerEventData& e) override { Raise(UIEventType::BeginDrag, e); }
    void OnDrag(const PointerEventData& e) override { Raise(UIEventType::Drag, e); }
    void OnEndDrag(const PointerEventData& e) override { Raise(UIEventType::EndDrag, e); }
    void OnDrop(const PointerEventData& e) override { Raise(UIEventType::Drop, e); }
    void OnScroll(const PointerEventData& e) override { Raise(UIEventType::Scroll, e); }
    void OnUpdateSelected(const PointerEventData& e) override { Raise(UIEventType::UpdateSelected, e); }
    void OnSelect(const PointerEventData& e) override { Raise(UIEventType::Select, e); }
    void OnDeselect(const PointerEventData& e) override { Raise(UIEventType::Deselect, e); }
    void OnMove(const PointerEventData& e) override { Raise(UIEventType::Move, e); }
    void OnSubmit(const PointerEventData& e) override { Raise(UIEventType::Submit, e); }
    void OnCancel(const PointerEventData& e) override { Raise(UIEventType::Cancel, e); }

private:
    void Raise(UIEventType type, const PointerEventData& event) {
        // Uses find and not [], so that events without listeners leave no empty entries behind.
        if (const auto listeners = m_events.find(type); listeners != m_events.end())
            listeners->second.Raise(event);
    }

    std::map<UIEventType, Event<const PointerEventData&>> m_events;
    bool m_dragsAtOnce = false;
};

} // namespace engine
