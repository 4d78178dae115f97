/*
 * Turns pointer positions and arrow keys into a normalised value, and that value into the handle's
 * anchors. Derived controls store the value; their setters lead back to Refresh, which moves the
 * handle. ValueAt is the inverse of the placement in Refresh, so both must use the same handle
 * share.
 */
#include "engine/ui/controls/TrackControl.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScreenPoints.h"

namespace engine {

bool TrackControl::Wants(UIEventType type) const {
    return type == UIEventType::Drag || type == UIEventType::Move || Selectable::Wants(type);
}

void TrackControl::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = m_handle && RectangleContainsScreenPoint(*m_handle, event.position);
    // A handle at 0.5 taken at a point worth 0.47 stores 0.03, which OnDrag adds back. A press
    // beside the handle jumps there at once.
    m_grabOffset = onHandle ? GetNormalizedValue() - ValueAt(event.position) : 0;
    if (!onHandle)
        OnDrag(event);
}

void TrackControl::OnDrag(const PointerEventData& event) {
    if (IsInteractable())
        SetNormalizedValue(Clamp01(ValueAt(event.position) + m_grabOffset));
}

void TrackControl::OnMove(const PointerEventData& event) {
    // Movement across the track gives no steps.
    const float steps = (IsVertical() ? event.moveDirection.y : event.moveDirection.x) * (IsReversed() ? -1.0f : 1.0f);
    if (IsInteractable() && steps != 0)
        SetNormalizedValue(Clamp01(GetNormalizedValue() + steps * KeyStep()));
}

void TrackControl::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("handle", m_handle);
    fields.Add("direction", m_direction, {"left-to-right", "right-to-left", "bottom-to-top", "top-to-bottom"});
}

void TrackControl::Refresh() {
    Selectable::Refresh();
    // The handle's start travels only over the part of the track that the handle leaves free.
    const float start = GetNormalizedValue() * (1 - HandleShare());
    if (m_handle)
        Span(*m_handle, start, start + HandleShare());
}

void TrackControl::Span(Node& node, float from, float to) const {
    // Mirrors the span and swaps its ends: 0.2..0.5 becomes 0.5..0.8.
    if (IsReversed())
        from = 1 - std::exchange(to, 1 - from);
    node.SetAnchors(IsVertical() ? Anchors{{0, from}, {1, to}} : Anchors{{from, 0}, {to, 1}});
}

bool TrackControl::IsReversed() const {
    return m_direction == TrackDirection::RightToLeft || m_direction == TrackDirection::TopToBottom;
}

float TrackControl::ValueAt(Vector2 screenPoint) const {
    const Node& track = m_handle && m_handle->Parent() ? *m_handle->Parent() : GetNode();
    const Vector2 point = ScreenPointToLocalPoint(track, screenPoint) - track.LocalRect().Min();
    const float length = IsVertical() ? track.Size().y : track.Size().x;
    // Without room to travel the current value is kept, which also avoids a division by zero.
    if (length <= 0 || HandleShare() >= 1)
        return GetNormalizedValue();
    const float along = (IsVertical() ? point.y : point.x) / length;
    // With a share of 0.2, a point 0.3 along gives (0.3 - 0.1) / 0.8 = 0.25. Near the ends the
    // result can leave 0..1, so callers clamp it.
    return ((IsReversed() ? 1 - along : along) - HandleShare() / 2) / (1 - HandleShare());
}

} // namespace engine
