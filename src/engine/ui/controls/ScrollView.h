#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/input/UIEventHandler.h"

namespace engine {

class Scrollbar;

/// Moves the node "content" inside its parent, the viewport, by drag and wheel: it glides on after a flick and springs
/// back from beyond its ends. Put a Mask on the viewport. Content that fits rests at the top left.
class ScrollView : public UIEventHandler {
public:
    /// Carries the normalised position, late in any frame in which the content has moved, for whatever reason.
    Event<Vector2> onValueChanged;

    Handle<Node> GetContent() const { return m_content; }
    /// (0, 0) shows the content's bottom left, (1, 1) its top right; beyond 0..1 while it is pulled past an end.
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    void StopMovement() { m_velocity = {}; }

    bool Wants(UIEventType type) const override;
    void OnInitializePotentialDrag(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override { m_dragging = false; }
    void OnScroll(const PointerEventData& event) override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    bool HasContent() const { return m_content && m_content->Parent(); }
    Vector2 Position() const { return m_content->LocalPosition().XY(); }
    void MoveTo(Vector2 position);
    /// All the positions at which the content may rest.
    Rect Travel() const;
    Vector2 Confine(Vector2 position) const;
    void Glide(float seconds);
    void UpdateScrollbar();

    Handle<Node> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
    /// Follows the vertical axis, or the horizontal one when that is the only one; hidden while everything fits.
    Handle<Scrollbar> m_scrollbar;

    bool m_dragging = false;
    /// From the pointer to the content's position, in the viewport.
    Vector2 m_grab;
    Vector2 m_velocity;
    std::optional<Vector2> m_lastPosition;
};

} // namespace engine
