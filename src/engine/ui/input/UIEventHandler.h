#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class UIEventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    Submit,
    Cancel,
};

/// The keys that the UI reacts to.
enum class UIKey { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Escape };

/// The state of the pointer when an event happens. Positions are screen pixels from the bottom-left corner.
struct PointerEventData {
    Vector2 position;
    /// Since the previous movement.
    Vector2 delta;
    Vector2 pressPosition;
    /// Wheel notches, y up; for Scroll.
    Vector2 scrollDelta;
    /// The arrow key's direction; for Move.
    Vector2 moveDirection;
    /// The press has moved further than the drag threshold.
    bool dragging = false;
    /// The press ended without the finger lifting, as when the window was hidden in mid-press. What acts on a release
    /// should let this one go: the player chose nothing.
    bool cancelled = false;
    /// The node of the topmost graphic under the pointer.
    Handle<Node> hitNode;
    /// The nodes that took the press and the drag.
    Handle<Node> pressNode;
    Handle<Node> dragNode;
};

/// A component that takes UI events. An event goes to the nearest node, from the hit one upwards, with an enabled
/// handler that wants it, and there to every such handler.
class UIEventHandler : public Component {
public:
    virtual bool Wants(UIEventType type) const = 0;
    /// Calls the method below that belongs to the type.
    void Receive(UIEventType type, const PointerEventData& event);

    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnInitializePotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnDrop(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
    virtual void OnUpdateSelected(const PointerEventData&) {}
    virtual void OnSelect(const PointerEventData&) {}
    virtual void OnDeselect(const PointerEventData&) {}
    virtual void OnMove(const PointerEventData&) {}
    virtual void OnSubmit(const PointerEventData&) {}
    virtual void OnCancel(const PointerEventData&) {}

    /// A handler to which a tap means nothing may waive the drag threshold, and so miss no movement.
    virtual bool DragsAtOnce() const { return false; }

    /// While its node is selected, a handler that edits text gets the keyboard.
    virtual bool EditsText() const { return false; }
    virtual void OnKey(UIKey) {}
    virtual void OnTextInput(std::string_view) {}
};

} // namespace engine
