#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace engine {

/// Picks a number between "min" and "max". The optional node "fill" is stretched from the start up to the handle.
class Slider : public TrackControl {
public:
    float GetValue() const { return m_value; }
    /// Clamps the value and reports a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    float GetNormalizedValue() const override;
    void SetNormalizedValue(float fraction) override { SetValue(Lerp(m_min, m_max, fraction)); }
    void Describe(Fields& fields) override;

protected:
    float KeyStep() const override;
    void Refresh() override;

private:
    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    Handle<Node> m_fill;
};

} // namespace engine
