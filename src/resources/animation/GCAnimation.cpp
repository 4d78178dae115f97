/*
 * Plays and adjusts an Animation component through clip keys. RegisterAnimation has to come first,
 * since it fetches the component and fills the list in which keys are resolved. Playback then goes
 * through the component's state that bears the clip's name.
 */
#include "resources/animation/GCAnimation.h"

#include "engine/scene/Fields.h"

namespace billiards {

void GCAnimation::RegisterAnimation() {
    mAnimation = GetNode().GetComponent<Animation>();
    // Another call appends the same clips again; earlier indices keep their meaning.
    if (mAnimation)
        mAnimationClip.Append(*mAnimation);
}

void GCAnimation::RegisterAnimationEvent(ClipKey clip, const std::string& functionName, float time,
                                         const std::optional<std::string>& stringParameter) {
    mAnimationClip.AddEvent(clip, functionName, time, stringParameter);
}

void GCAnimation::SetAnimationWrapMode(ClipKey clip, WrapMode wrapMode) {
    if (AnimationClip* found = mAnimationClip.Find(clip))
        found->SetWrapMode(wrapMode);
}

void GCAnimation::SetAnimationSpeed(ClipKey clip, float speed) {
    // States are found by name, so an index is swapped for its clip's name. An unregistered name
    // goes on unchanged and may still match a state, while an unregistered index ends up doing
    // nothing.
    if (const AnimationClip* registered = mAnimationClip.Find(clip))
        clip = registered->Name();
    const auto* name = std::get_if<std::string_view>(&clip);
    if (AnimationState* state = name && mAnimation ? mAnimation->FindState(*name) : nullptr)
        state->speed = speed;
}

void GCAnimation::Play(ClipKey clip, float time, float speed, PlayMode mode) {
    if (const AnimationClip* found = mAnimationClip.Find(clip))
        PlayFrom(*found, time, speed, mode);
}

void GCAnimation::Revert(ClipKey clip, float time, float speed, PlayMode mode) {
    // `time` counts back from the end: 0.5 on a 2 second clip starts at 1.5.
    if (const AnimationClip* found = mAnimationClip.Find(clip))
        PlayFrom(*found, found->Length() - time, speed, mode);
}

void GCAnimation::PlayFrom(const AnimationClip& clip, float time, float speed, PlayMode mode) {
    AnimationState* state = mAnimation ? mAnimation->FindState(clip.Name()) : nullptr;
    if (!state)
        return;
    mAnimation->SetEnabled(true);
    state->time = time;
    state->speed = speed;
    mAnimation->Play(clip.Name(), mode);
}

void GCAnimation::Describe(Fields& fields) {
    // The binding holds a plain `this`, so it must not be called once this component is gone.
    fields.AddMethod("AnimationEvent", std::bind_front(&GCAnimation::AnimationEvent, this));
}

} // namespace billiards
