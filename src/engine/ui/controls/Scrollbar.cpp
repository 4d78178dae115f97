/*
 * Keeps a scroll position and a handle size, both clamped to 0..1, and refreshes the track only
 * when a clamped result differs.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/scene/Fields.h"

namespace engine {

void Scrollbar::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before)
        onValueChanged.Raise(m_value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    // NaN is dropped and the old value stays; 1.7 while at 1 refreshes nothing.
    if (!std::isnan(value) && std::exchange(m_value, Clamp01(value)) != Clamp01(value))
        Refresh();
}

void Scrollbar::SetSize(float size) {
    if (std::exchange(m_size, Clamp01(size)) != Clamp01(size))
        Refresh();
}

void Scrollbar::Describe(Fields& fields) {
    TrackControl::Describe(fields);
    fields.Add("value", m_value);
    fields.Add("size", m_size);
}

} // namespace engine
