/*
 * Plays named animations on a SkeletonGraphic, scales its skeleton and passes its track events to
 * virtual hooks. RegisterSkeletonAnimation has to find the component first; events registered
 * before that are not made up for later.
 */
#include "resources/animation/GCSkeletonAnimation.h"

namespace billiards {

void GCSkeletonAnimation::RegisterSkeletonAnimation() {
    skeletonAnimation = GetNode().GetComponent<SkeletonGraphic>();
}

void GCSkeletonAnimation::RegisterSkeletonAnimationEvent() {
    if (!skeletonAnimation)
        return;
    // A lambda, because the header also brings in Component::OnStart: the bare member pointer
    // would name two overloads.
    skeletonAnimation->onStart.Add(this, [this](const TrackEntry& entry) { OnStart(entry); });
    skeletonAnimation->onEnd.Add(this, &GCSkeletonAnimation::OnEnd);
    skeletonAnimation->onInterrupt.Add(this, &GCSkeletonAnimation::OnInterrupt);
    skeletonAnimation->onComplete.Add(this, &GCSkeletonAnimation::OnComplete);
    skeletonAnimation->onEvent.Add(this, &GCSkeletonAnimation::OnEvent);
}

void GCSkeletonAnimation::Play(std::string_view animationName, int trackIndex, float timeScale, bool loop) {
    if (!skeletonAnimation)
        return;
    // Clears the other tracks too, so two calls with different track indexes do not layer their
    // animations.
    skeletonAnimation->ClearTracks();
    skeletonAnimation->SetTimeScale(timeScale);
    skeletonAnimation->SetAnimation(trackIndex, animationName, loop);
}

void GCSkeletonAnimation::ScaleX(float scaleX) {
    // Reads y back, so ScaleX and ScaleY work in either order.
    if (skeletonAnimation)
        skeletonAnimation->SetSkeletonScale({scaleX, skeletonAnimation->GetSkeletonScale().y});
}

void GCSkeletonAnimation::ScaleY(float scaleY) {
    if (skeletonAnimation)
        skeletonAnimation->SetSkeletonScale({skeletonAnimation->GetSkeletonScale().x, scaleY});
}

} // namespace billiards
