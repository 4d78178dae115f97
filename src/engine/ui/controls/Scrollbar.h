#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace engine {

/// A value in 0..1 whose handle shows how much of the content is in view.
class Scrollbar : public TrackControl {
public:
    float GetValue() const { return m_value; }
    /// Clamps the value and reports a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track.
    void SetSize(float size);

    float GetNormalizedValue() const override { return m_value; }
    void SetNormalizedValue(float fraction) override { SetValue(fraction); }
    void Describe(Fields& fields) override;

protected:
    float HandleShare() const override { return m_size; }

private:
    float m_value = 0;
    float m_size = 0.2f;
};

} // namespace engine
