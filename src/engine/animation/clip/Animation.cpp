/*
 * Plays clips by name at the pace of the clock; an empty name stands for the default clip, if
 * there is one.
 */
#include "engine/animation/clip/Animation.h"

#include "engine/core/Clock.h"

namespace engine {

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* state = FindState(name.empty() && GetClip() ? GetClip()->Name() : name);
    if (state)
        Start(*state, mode == PlayMode::StopAll);
    return state != nullptr;
}

void Animation::OnFrame() {
    Advance(Clock::DeltaTime());
}

} // namespace engine
