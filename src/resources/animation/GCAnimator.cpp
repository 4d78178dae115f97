/*
 * Plays an Animator's clips by key, forward or backward. RegisterAnimator has to run first: it
 * finds the Animator and fills the clip list in which the other calls look up their key.
 */
#include "resources/animation/GCAnimator.h"

#include "engine/scene/Fields.h"

namespace billiards {

void GCAnimator::RegisterAnimator() {
    animator = GetNode().GetComponent<Animator>();
    // Emptied even when the node has no Animator, so that no clip of an earlier one can still be
    // found.
    animationClip = {};
    if (animator)
        animationClip.Append(*animator);
}

void GCAnimator::RegisterAnimationEvent(ClipKey clip, const std::string& functionName, float time,
                                        const std::optional<std::string>& stringParameter) {
    if (animator && animationClip.AddEvent(clip, functionName, time, stringParameter))
        animator->Rebind();
}

void GCAnimator::Play(ClipKey clip, int layer, float normalizedTime) {
    PlayAtSpeed(clip, layer, normalizedTime, 1);
}

void GCAnimator::Revert(ClipKey clip, int layer) {
    // Normalized time 1 is the clip's end, so speed -1 runs back from there whatever the clip's
    // length.
    PlayAtSpeed(clip, layer, 1, -1);
}

void GCAnimator::PlayAtSpeed(ClipKey clip, int layer, float normalizedTime, float speed) {
    const AnimationClip* found = animationClip.Find(clip);
    if (!found || !animator)
        return;
    animator->SetEnabled(true);
    animator->SetSpeed(speed);
    animator->Play(found->Name(), layer, normalizedTime);
}

void GCAnimator::Describe(Fields& fields) {
    fields.AddMethod("AnimationEvent", std::bind_front(&GCAnimator::AnimationEvent, this));
}

} // namespace billiards
