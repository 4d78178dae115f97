/*
 * Keeps the interactable, hovered and held flags of a control and turns them into tints, a swapped
 * sprite and a highlight node. Pointer events go through SetState, which calls the virtual Refresh
 * only on a real change. Refresh rebuilds the look from the flags, so it needs no knowledge of the
 * previous state.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/draw/CanvasSystem.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    SetState(m_interactable, interactable);
}

bool Selectable::Wants(UIEventType type) const {
    using enum UIEventType;
    return type == PointerEnter || type == PointerExit || type == PointerDown || type == PointerUp ||
           type == PointerClick || type == Select || type == Deselect || type == Submit;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // IsPressed needs both flags, so hovering is set first and the refresh for m_held already sees
    // it.
    m_hovered = true;
    SetState(m_held, true);
}

void Selectable::OnSubmit(const PointerEventData& event) {
    // The centre of the control stands in for the pointer; a hit on a child, such as a label,
    // counts too.
    const Handle<Node> topmost = CanvasSystem::Get().HitAt(ScreenCenterOf(GetNode()));
    if (topmost && topmost->IsWithin(GetNode()))
        OnPointerClick(event);
}

void Selectable::Describe(Fields& fields) {
    fields.Add("interactable", m_interactable);
    fields.Add("target", m_target);
    fields.Add("highlight", m_highlight);
    fields.Add("pressedSprite", m_pressedSprite);
    fields.Add("disabledSprite", m_disabledSprite);
    fields.Add("hoverTint", m_hoverTint);
    fields.Add("pressedTint", m_pressedTint);
    fields.Add("disabledTint", m_disabledTint);
}

void Selectable::OnDisable() {
    // A hidden control gets neither the up nor the exit.
    SetState(m_held, false);
    SetState(m_hovered, false);
}

void Selectable::Refresh() {
    const Node& target = m_target ? *m_target : GetNode();
    // Without either sprite the image's override is left untouched.
    if (const Handle<Image> image = target.GetComponent<Image>(); image && (m_pressedSprite || m_disabledSprite))
        image->SetOverrideSprite(!m_interactable ? m_disabledSprite : IsPressed() ? m_pressedSprite : nullptr);
    if (m_highlight)
        m_highlight->SetActive(m_interactable && m_hovered);

    // The control's own subtree is reset first; the hover or press tint then overwrites it on the
    // target.
    TintGraphics(GetNode(), m_interactable ? Color::White() : m_disabledTint);
    if (m_interactable && m_hovered)
        TintGraphics(target, IsPressed() && !m_pressedSprite ? m_pressedTint : m_hoverTint);
}

void Selectable::SetState(bool& flag, bool value) {
    if (std::exchange(flag, value) != value)
        Refresh();
}

void Selectable::TintGraphics(const Node& node, Color tint) const {
    if (const Handle<Graphic> graphic = node.GetComponent<Graphic>())
        graphic->SetTint(tint);
    for (const auto& child : node.ChildList()) {
        // A nested control tints itself, so its whole branch is skipped.
        if (!child->GetComponent<Selectable>())
            TintGraphics(*child, tint);
    }
}

} // namespace engine
