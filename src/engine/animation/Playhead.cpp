/*
 * Works out which moments one step of playback passes. A move keeps its unfolded target in m_to,
 * so that Crosses can see how often a repeating animation came round; End alone folds it back into
 * one period.
 */
#include "engine/animation/Playhead.h"

#include "engine/animation/Curve.h"

namespace engine {

std::vector<AnimationEvent> ReadAnimationEvents(const Data& data) {
    std::vector<AnimationEvent> events;
    for (const auto& [key, value] : data.Members()) {
        const std::string& text = value.AsText();
        const std::size_t blank = text.find(' ');
        // Without a blank, npos makes the whole text the name. "Hit 3 left" gives "Hit" and "3
        // left".
        events.push_back(
            {ParseKeyTime(key), text.substr(0, blank), blank == std::string::npos ? "" : text.substr(blank + 1)});
    }
    return events;
}

// Repeats reads m_wrap and m_length, so both must stay declared before m_to.
PlayheadMove::PlayheadMove(WrapMode wrap, float length, float from, float seconds, bool first)
    : m_wrap(wrap), m_length(length), m_period(wrap == WrapMode::PingPong ? 2 * length : length), m_from(from),
      m_to(Repeats() ? from + seconds : Clamp(from + seconds, 0, length)), m_seconds(seconds), m_first(first) {}

bool PlayheadMove::Repeats() const {
    return m_length > 0 && (m_wrap == WrapMode::Loop || m_wrap == WrapMode::PingPong);
}

float PlayheadMove::End() const {
    return Repeats() ? Repeat(m_to, m_period) : m_to;
}

bool PlayheadMove::Completes() const {
    if (Repeats())
        return Crosses(0);
    return (m_seconds > 0 && m_to >= m_length) || (m_seconds < 0 && m_to <= 0);
}

bool PlayheadMove::Crosses(float moment) const {
    const bool forward = m_seconds >= 0;
    if (!Repeats())
        return forward ? m_from < moment && moment <= m_to : m_to <= moment && moment < m_from;
    // Counts periods since the moment. Looping over length 2 from 1.5 to 2.5 crosses 0, as 0.75
    // and 1.25 have different floors. Floor forward and ceil backward count the arrival but not
    // the start.
    const float before = (m_from - moment) / m_period;
    const float after = (m_to - moment) / m_period;
    return forward ? std::floor(before) != std::floor(after) : std::ceil(before) != std::ceil(after);
}

std::vector<AnimationEvent> PlayheadMove::Passed(const std::vector<AnimationEvent>& events) const {
    std::vector<AnimationEvent> passed;
    for (const AnimationEvent& event : events) {
        // With length 2 the period is 4, so an event at 0.5 also lies at 3.5.
        const bool onTheWayBack = m_wrap == WrapMode::PingPong && Crosses(m_period - event.time);
        if (Crosses(event.time) || onTheWayBack || (m_first && event.time == m_from))
            passed.push_back(event);
    }
    return passed;
}

} // namespace engine
