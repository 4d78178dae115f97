#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Data.h"

namespace engine {

/// A moment of an animation at which something is to happen.
struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string argument;
};

/// Reads {"0.5": "Name", "1": "Name argument"}. Throws DataError.
std::vector<AnimationEvent> ReadAnimationEvents(const Data& data);

/// One move of a playhead, forward or backward, through an animation.
class PlayheadMove {
public:
    /// A `first` move also passes what lies exactly where it starts.
    PlayheadMove(WrapMode wrap, float length, float from, float seconds, bool first);

    /// Where the next move starts; within two lengths of 0, so that a long loop keeps its precision.
    float End() const;
    /// Whether it arrived at the end that it was heading for, or came round.
    bool Completes() const;
    /// Those that it passed, each at most once.
    std::vector<AnimationEvent> Passed(const std::vector<AnimationEvent>& events) const;

private:
    bool Repeats() const;
    bool Crosses(float moment) const;

    WrapMode m_wrap;
    float m_length;
    float m_period;
    float m_from;
    float m_to;
    float m_seconds;
    bool m_first;
};

} // namespace engine
