#pragma once

#include "engine/scene/World.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/input/UIEventHandler.h"

namespace engine {

/// Turns the one pointer and the keyboard into UI events. Input is queued and delivered when the next frame begins.
///
/// Drag and up go to the node that took the press, wherever the pointer has gone. Up comes before click, and a click
/// needs press and release on the same handler. When another node takes the drag, as a scroll view does from a
/// button, the pressed node gets its up at once and no click. A press whose release never came, because the window lost
/// the pointer, ends cancelled.
class PointerSystem : public Service {
public:
    static constexpr float kDragThresholdPixels = 6;

    static PointerSystem& Get() { return World::Current().Get<PointerSystem>(); }

    /// How far a press must move to become a drag; kDragThresholdPixels at first.
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    /// Positions are screen pixels from the bottom-left corner.
    void PointerMove(Vector2 position);
    void PointerDown(Vector2 position);
    void PointerUp(Vector2 position);
    /// Wheel notches, positive away from the user.
    void Scroll(float notches);
    void KeyDown(UIKey key);
    void TextInput(std::string utf8);

    Handle<Node> Selected() const { return m_selected; }
    /// Sends Deselect and Select at once; null selects nothing.
    void SetSelected(Handle<Node> node);

    /// For a window that has lost the pointer, as a hidden one does: hands on the input queued so far, then ends the
    /// press at once, as a release would, with `cancelled` set. Nothing is clicked or dropped.
    void LosePointer();

    void OnFrameBegin() override;

private:
    void Enqueue(std::function<void()> input);
    void Deliver();
    void MoveTo(Vector2 position);
    void UpdateHover();
    void FollowDrag();
    void Press();
    void Release();
    void ClickOrDrop();
    void Cancel();
    void HandleKey(UIKey key);
    void Send(const Handle<Node>& node, UIEventType type) const;
    Handle<UIEventHandler> TextEditor() const;

    std::vector<std::function<void()>> m_queue;
    bool m_queueEndsWithMove = false;
    PointerEventData m_pointer;
    float m_dragThreshold = kDragThresholdPixels;
    bool m_isDown = false;
    /// The node that a release may still click.
    Handle<Node> m_clickNode;
    /// The hit node and all above it.
    std::vector<Handle<Node>> m_hovered;
    Handle<Node> m_selected;
};

} // namespace engine
