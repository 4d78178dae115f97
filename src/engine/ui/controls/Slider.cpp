/*
 * Holds a number in a range and maps it to the 0..1 fraction that the track works with. Dragging
 * and keys arrive as fractions and pass through SetValue.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/Fields.h"

namespace engine {

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before)
        onValueChanged.Raise(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    if (std::isnan(value))
        return;
    // The range wins over rounding: with a maximum of 2.5, 2.6 rounds to 3 and ends at 2.5.
    m_value = Clamp(m_wholeNumbers ? std::round(value) : value, m_min, m_max);
    Refresh();
}

float Slider::GetNormalizedValue() const {
    return m_max > m_min ? Clamp01((m_value - m_min) / (m_max - m_min)) : 0;
}

void Slider::Describe(Fields& fields) {
    TrackControl::Describe(fields);
    fields.Add("value", m_value);
    fields.Add("min", m_min);
    fields.Add("max", m_max);
    fields.Add("wholeNumbers", m_wholeNumbers);
    fields.Add("fill", m_fill);
}

float Slider::KeyStep() const {
    // One key press moves one whole unit: a range of 0..5 gives 0.2.
    return m_wholeNumbers && m_max > m_min ? 1 / (m_max - m_min) : TrackControl::KeyStep();
}

void Slider::Refresh() {
    TrackControl::Refresh();
    if (m_fill)
        Span(*m_fill, 0, GetNormalizedValue());
}

} // namespace engine
