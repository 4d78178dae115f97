#pragma once

#include "engine/ui/input/EventTrigger.h"
#include "foundation/Engine.h"

namespace engine {
class Selectable;
}

namespace billiards {

/// The callbacks of UIEventTriggerListener. Each gets the listener's node first, and any may be empty.
struct UIEventCallbacks {
    using PointerEventDataDelegate = std::function<void(Node&, const PointerEventData&)>;
    using BaseEventDataDelegate = PointerEventDataDelegate;
    using VoidDelegate = std::function<void(Node&)>;
    using BoolDelegate = std::function<void(Node&, bool)>;

    PointerEventDataDelegate onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onEndDrag;
    BaseEventDataDelegate onUpdateSelected, onDoselect, onDeselect, onSubmit, onCancel;

    /// These are called only while the node is interactable.
    PointerEventDataDelegate onPointerClick, onInitializePotentialDrag, onBeginDrag, onDrag, onDrop, onScroll;
    BaseEventDataDelegate onMove;
    VoidDelegate onClick;

    /// A node that is not interactable reports false for these.
    BoolDelegate onHover, onPress, onSelect;
};

/// Turns the UI events of its node into callbacks, and keeps its hover, press and selection states.
class UIEventTriggerListener : public EventTrigger, public UIEventCallbacks {
public:
    /// The node's listener, added when it has none.
    static Handle<UIEventTriggerListener> Get(Handle<Node> go);
    /// That of the node's control; true without one.
    bool interactable() const;
    /// Drops every callback; the states stay.
    void Clear() { static_cast<UIEventCallbacks&>(*this) = {}; }

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnInitializePotentialDrag(const PointerEventData& event) override { Gated(onInitializePotentialDrag, event); }
    void OnBeginDrag(const PointerEventData& event) override { Gated(onBeginDrag, event); }
    void OnDrag(const PointerEventData& event) override { Gated(onDrag, event); }
    void OnEndDrag(const PointerEventData& event) override { Call(onEndDrag, event); }
    void OnDrop(const PointerEventData& event) override { Gated(onDrop, event); }
    void OnScroll(const PointerEventData& event) override { Gated(onScroll, event); }
    void OnUpdateSelected(const PointerEventData& event) override { Call(onUpdateSelected, event); }
    void OnSelect(const PointerEventData& event) override;
    void OnDeselect(const PointerEventData& event) override;
    void OnMove(const PointerEventData& event) override { Gated(onMove, event); }
    void OnSubmit(const PointerEventData& event) override { Call(onSubmit, event); }
    void OnCancel(const PointerEventData& event) override { Call(onCancel, event); }

    /// These do nothing while the component is disabled.
    virtual void OnHover(Node&, bool isOver) { Report(m_bHover, isOver, onHover); }
    virtual void OnPress(Node&, bool isPressed) { Report(m_bPressed, isPressed, onPress); }
    virtual void OnSelect(Node&, bool isSelected) { Report(m_bSelected, isSelected, onSelect); }

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    template <class Delegate, class... Args>
    void Call(const Delegate& callback, const Args&... args) {
        // Copy first: a callback may clear or replace itself.
        if (const Delegate call = callback)
            call(GetNode(), args...);
    }
    void Gated(const PointerEventDataDelegate& callback, const PointerEventData& event);
    void Report(bool& state, bool value, const BoolDelegate& callback);

    Handle<Selectable> m_selectable;
    bool m_bHover = false;
    bool m_bPressed = false;
    bool m_bSelected = false;
};

} // namespace billiards
