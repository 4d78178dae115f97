/*
 * Plays clips as states on layers, with one speed for the whole player on top of each state's own.
 */
#include "engine/animation/clip/Animator.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    AnimationState* found = FindState(state);
    if (!found)
        return false;
    found->layer = std::max(layer, 0);
    // Set before Start, which shows the state at this time. 0.5 of a 2 second clip is 1.
    found->time = normalizedTime * found->Clip()->Length();
    Start(*found, false);
    return true;
}

void Animator::Rebind() {
    // OnEnable starts the default only when nothing plays.
    Stop();
    ForgetBindings();
    if (IsActiveAndEnabled())
        OnEnable();
}

void Animator::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields.Add("speed", m_speed);
}

void Animator::OnFrame() {
    Update(Clock::DeltaTime());
}

} // namespace engine
