/*
 * Switches a flag, shows it through nodes and a sliding knob, and keeps grouped toggles exclusive.
 * Toggles enter themselves in the group's member list through SetGroup, and Set switches the other
 * members off before it raises its own event.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace engine {

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("allowSwitchOff", m_allowSwitchOff);
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    // Removing this toggle first keeps it from being listed twice when OnCreate passes in the
    // group it already has; dead handles go too.
    if (m_group)
        std::erase_if(m_group->m_members, [this](const Handle<Toggle>& member) { return !member || member == this; });
    m_group = std::move(group);
    if (m_group)
        m_group->m_members.emplace_back(this);
    if (m_isOn)
        SwitchOthersOff(true);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("isOn", m_isOn);
    fields.Add("group", m_group);
    fields.Add("onNode", m_onNode);
    fields.Add("offNode", m_offNode);
    fields.Add("knob", m_knob);
    fields.Add("knobTravel", m_knobTravel);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // A fraction of 1 puts the knob at its end at once, without a slide.
    MoveKnob(1);
}

void Toggle::OnFrame() {
    constexpr float kKnobRatePerSecond = 26;
    // The exponential makes the slide independent of the frame rate: at 60 frames per second the
    // knob covers about 35% of the remaining way each frame.
    MoveKnob(1 - std::exp(-kKnobRatePerSecond * Clock::UnscaledDeltaTime()));
}

void Toggle::Refresh() {
    Selectable::Refresh();
    if (m_onNode)
        m_onNode->SetActive(m_isOn);
    if (m_offNode)
        m_offNode->SetActive(!m_isOn);
}

void Toggle::Flip() {
    // Only taps obey this rule; SetIsOn(false) can still leave the group with none on.
    const bool mustStayOn = m_isOn && m_group && !m_group->m_allowSwitchOff;
    if (IsInteractable() && !mustStayOn)
        SetIsOn(!m_isOn);
}

void Toggle::Set(bool isOn, bool notify) {
    if (isOn == m_isOn)
        return;
    // The flag changes before the others switch off, so their listeners already find this toggle
    // on.
    SetState(m_isOn, isOn);
    if (isOn)
        SwitchOthersOff(notify);
    if (notify)
        onValueChanged.Raise(isOn);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!m_group)
        return;
    // Copy first: a listener may change the group.
    for (const Handle<Toggle>& member : std::vector(m_group->m_members)) {
        if (member && member != this)
            member->Set(false, notify);
    }
}

void Toggle::MoveKnob(float fractionOfTheWay) {
    if (!m_knob)
        return;
    Vector3 offset = m_knob->Offset();
    offset.x = Lerp(offset.x, m_isOn ? m_knobTravel : -m_knobTravel, fractionOfTheWay);
    m_knob->SetOffset(offset);
}

} // namespace engine
