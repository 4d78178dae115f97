/*
 * Plays tweens that are set up as components. OnFrame adds up the time, Show turns it into an
 * eased share, and the subclass's Apply mixes its two values by that share.
 */
#include "engine/animation/tween/TweenComponents.h"

#include "engine/animation/Opacity.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace engine {

// Rewinds the time but does not enable the component, so one that has disabled itself needs both
// to play again.
void TweenComponent::ResetToBeginning() {
    m_time = 0;
    Show();
}

void TweenComponent::Describe(Fields& fields) {
    fields.Add("duration", m_duration);
    fields.Add("delay", m_delay);
    fields.Add("ease", m_ease, EaseNames());
    fields.Add("wrap", m_wrap, WrapModeNames());
}

void TweenComponent::OnFrame() {
    m_time += Clock::DeltaTime();
    Show();
    // Comes after Show, so the end value is in place first. A delay of 0.5 and a duration of 1 end
    // at 1.5.
    if (m_wrap == WrapMode::Once && m_time >= m_delay + m_duration)
        SetEnabled(false);
}

void TweenComponent::Show() {
    const float elapsed = m_time - m_delay;
    if (elapsed <= 0)
        Apply(0);
    else
        Apply(m_duration > 0 ? Eased(m_ease, Wrapped(m_wrap, elapsed, m_duration) / m_duration) : 1);
}

void TweenAlpha::Describe(Fields& fields) {
    TweenComponent::Describe(fields);
    fields.Add("from", m_from);
    fields.Add("to", m_to);
}

void TweenAlpha::Apply(float share) {
    SetOpacity(GetNode(), Mix(m_from, m_to, share));
}

void TweenPosition::Describe(Fields& fields) {
    TweenComponent::Describe(fields);
    fields.Add("from", m_from);
    fields.Add("to", m_to);
}

void TweenPosition::Apply(float share) {
    GetNode().SetOffset(Mix(m_from, m_to, share));
}

void TweenScale::Describe(Fields& fields) {
    TweenComponent::Describe(fields);
    fields.Add("from", m_from);
    fields.Add("to", m_to);
}

void TweenScale::Apply(float share) {
    GetNode().SetLocalScale(Mix(m_from, m_to, share));
}

} // namespace engine
