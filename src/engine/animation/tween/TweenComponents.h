#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A tween set up in scene data. It plays while it is enabled and disables itself at its end.
///
/// Fields: "from", "to", "duration" (1), "delay" (0), "ease" ("linear"), "wrap" ("once").
class TweenComponent : public Component {
public:
    /// Shows the starting value; the delay counts again.
    void ResetToBeginning();

    void Describe(Fields& fields) override;
    void OnEnable() override { Show(); }
    void OnFrame() override;

protected:
    virtual void Apply(float share) = 0;

private:
    void Show();

    float m_duration = 1;
    float m_delay = 0;
    Ease m_ease = Ease::Linear;
    WrapMode m_wrap = WrapMode::Once;
    float m_time = 0;
};

/// Fades its node and all below it.
class TweenAlpha : public TweenComponent {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(float share) override;

    float m_from = 0;
    float m_to = 1;
};

/// Moves its node between two values of "position".
class TweenPosition : public TweenComponent {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(float share) override;

    Vector3 m_from;
    Vector3 m_to;
};

/// Give its values as one number or as three.
class TweenScale : public TweenComponent {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(float share) override;

    Vector3 m_from = Vector3::One();
    Vector3 m_to = Vector3::One();
};

} // namespace engine
