#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

class Toggle;

/// Keeps at most one of the toggles that name it switched on; with "allowSwitchOff" a tap may leave none.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

private:
    friend class Toggle;

    bool m_allowSwitchOff = false;
    std::vector<Handle<Toggle>> m_members;
};

/// A switch. It shows the node "onNode" or "offNode", and slides "knob" to x = ±"knobTravel"; all are optional.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    /// Reports a change.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    void SetGroup(Handle<ToggleGroup> group);

    void OnPointerClick(const PointerEventData&) override { Flip(); }
    void Describe(Fields& fields) override;
    void OnCreate() override { SetGroup(m_group); }
    void OnEnable() override;
    void OnFrame() override;

protected:
    void Refresh() override;

private:
    void Flip();
    void Set(bool isOn, bool notify);
    void SwitchOthersOff(bool notify);
    void MoveKnob(float fractionOfTheWay);

    bool m_isOn = false;
    Handle<ToggleGroup> m_group;
    Handle<Node> m_onNode;
    Handle<Node> m_offNode;
    Handle<Node> m_knob;
    float m_knobTravel = 20;
};

} // namespace engine
