/*
 * Raises onClick for taps and for Click, and lowers the children while pressed, remembering in
 * m_sunken which nodes it moved.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Raise();
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("pressDepth", m_pressDepth);
}

void Button::Refresh() {
    Selectable::Refresh();
    const auto lift = [this](float units) {
        for (const Handle<Node>& child : m_sunken) {
            if (child)
                child->SetOffset(child->Offset() + Vector3(0, units, 0));
        }
    };
    // Undoing the last shift first keeps repeated refreshes from adding up.
    lift(m_pressDepth);
    m_sunken = IsPressed() ? GetNode().Children() : std::vector<Handle<Node>>();
    lift(-m_pressDepth);
}

} // namespace engine
