#pragma once

#include "engine/animation/clip/ClipPlayer.h"

namespace engine {

/// A state machine at its simplest: one state for each clip, named after it, and one current state on each layer.
///
/// Adds the field "speed".
class Animator : public ClipPlayer {
public:
    /// Enters a state at a share of its length. False when there is no such state.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Moves on by this many seconds, times the speed, and shows the result.
    void Update(float seconds) { Advance(seconds * m_speed); }
    /// Looks the clips' nodes up again and starts over as if just shown.
    void Rebind();

    /// Negative plays backward.
    void SetSpeed(float speed) { m_speed = speed; }

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    float m_speed = 1;
};

} // namespace engine
