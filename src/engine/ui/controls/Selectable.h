#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/input/UIEventHandler.h"

namespace engine {

class Sprite;

/// The base of the controls: it shows hover, press and being switched off.
///
/// Hover and press darken the graphics on and below the node "target" (default: its own); with "pressedSprite" a press
/// swaps that node's picture instead. The optional node "highlight" shows while the pointer is over the control.
/// A control that is not interactable is dimmed, shows its "disabledSprite" if any, and still swallows touches.
class Selectable : public UIEventHandler {
public:
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Held down, with the pointer still on it.
    bool IsPressed() const { return m_held && m_hovered && m_interactable; }

    bool Wants(UIEventType type) const override;
    void OnPointerEnter(const PointerEventData&) override { SetState(m_hovered, true); }
    void OnPointerExit(const PointerEventData&) override { SetState(m_hovered, false); }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override { SetState(m_held, false); }
    /// The Enter key clicks the selected control, unless something has come to lie over it.
    void OnSubmit(const PointerEventData& event) override;

    void Describe(Fields& fields) override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void OnFieldsChanged() override { Refresh(); }

protected:
    /// Makes the nodes show the control's state and value.
    virtual void Refresh();
    void SetState(bool& flag, bool value);

private:
    void TintGraphics(const Node& node, Color tint) const;

    bool m_interactable = true;
    Handle<Node> m_target;
    Handle<Node> m_highlight;
    std::shared_ptr<Sprite> m_pressedSprite;
    std::shared_ptr<Sprite> m_disabledSprite;
    Color m_hoverTint{0.93f, 0.93f, 0.93f};
    Color m_pressedTint{0.76f, 0.76f, 0.76f};
    Color m_disabledTint{0.5f, 0.52f, 0.58f};
    bool m_hovered = false;
    bool m_held = false;
};

} // namespace engine
