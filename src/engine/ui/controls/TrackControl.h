#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// The way in which a value grows along a track.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scroll bars share: a node "handle" that is dragged along its parent's rectangle, the track.
class TrackControl : public Selectable {
public:
    Event<float> onValueChanged;

    /// 0 at the start of the track, 1 at its end.
    virtual float GetNormalizedValue() const = 0;
    virtual void SetNormalizedValue(float fraction) = 0;

    bool Wants(UIEventType type) const override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnMove(const PointerEventData& event) override;
    void Describe(Fields& fields) override;

protected:
    /// The share of the track that the handle is stretched over.
    virtual float HandleShare() const { return 0; }
    /// How far an arrow key moves the normalised value.
    virtual float KeyStep() const { return 0.1f; }
    void Refresh() override;
    /// Anchors a node to a part of its parent along the direction, and to all of it across.
    void Span(Node& node, float from, float to) const;

private:
    bool IsVertical() const { return m_direction >= TrackDirection::BottomToTop; }
    bool IsReversed() const;
    /// The normalised value that would put the middle of the handle at a screen point.
    float ValueAt(Vector2 screenPoint) const;

    Handle<Node> m_handle;
    TrackDirection m_direction = TrackDirection::LeftToRight;
    /// Keeps the handle from jumping when it is taken off-centre.
    float m_grabOffset = 0;
};

} // namespace engine
