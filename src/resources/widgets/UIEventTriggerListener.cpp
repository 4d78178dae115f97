#include "resources/widgets/UIEventTriggerListener.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Selectable.h"

namespace billiards {

Handle<UIEventTriggerListener> UIEventTriggerListener::Get(Handle<Node> go) {
    return go->GetOrAddComponent<UIEventTriggerListener>();
}

bool UIEventTriggerListener::interactable() const {
    return !m_selectable || m_selectable->IsInteractable();
}

void UIEventTriggerListener::OnPointerEnter(const PointerEventData& event) {
    Call(onPointerEnter, event);
    OnHover(GetNode(), interactable());
}

void UIEventTriggerListener::OnPointerExit(const PointerEventData& event) {
    Call(onPointerExit, event);
    OnHover(GetNode(), false);
}

void UIEventTriggerListener::OnPointerDown(const PointerEventData& event) {
    Call(onPointerDown, event);
    OnPress(GetNode(), interactable());
}

void UIEventTriggerListener::OnPointerUp(const PointerEventData& event) {
    Call(onPointerUp, event);
    OnPress(GetNode(), false);
}

void UIEventTriggerListener::OnSelect(const PointerEventData& event) {
    Call(onDoselect, event);
    OnSelect(GetNode(), interactable());
}

void UIEventTriggerListener::OnDeselect(const PointerEventData& event) {
    Call(onDeselect, event);
    OnSelect(GetNode(), false);
}

void UIEventTriggerListener::OnPointerClick(const PointerEventData& event) {
    if (!interactable())
        return;
    Call(onPointerClick, event);
    Call(onClick);
}

void UIEventTriggerListener::Describe(Fields& fields) {
    fields.Add("m_selectable", m_selectable);
}

void UIEventTriggerListener::OnCreate() {
    if (!m_selectable)
        m_selectable = GetNode().GetComponent<Selectable>();
}

void UIEventTriggerListener::Gated(const PointerEventDataDelegate& callback, const PointerEventData& event) {
    if (interactable())
        Call(callback, event);
}

void UIEventTriggerListener::Report(bool& state, bool value, const BoolDelegate& callback) {
    if (!IsEnabled())
        return;
    state = value;
    Call(callback, value);
}

} // namespace billiards
