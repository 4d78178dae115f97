#pragma once

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "foundation/Engine.h"

namespace billiards {

/// Drives the skeleton on its node. Nothing has an effect before RegisterSkeletonAnimation.
class GCSkeletonAnimation : public Component {
public:
    virtual void RegisterSkeletonAnimation();
    /// From now on the hooks below are called.
    virtual void RegisterSkeletonAnimationEvent();
    /// Starts the animation from the setup pose.
    virtual void Play(std::string_view animationName, int trackIndex = 0, float timeScale = 1, bool loop = false);
    /// -1 mirrors.
    virtual void ScaleX(float scaleX);
    virtual void ScaleY(float scaleY);

protected:
    /// See the events of SkeletonGraphic.
    virtual void OnStart(const TrackEntry&) {}
    virtual void OnEnd(const TrackEntry&) {}
    virtual void OnInterrupt(const TrackEntry&) {}
    virtual void OnComplete(const TrackEntry&) {}
    virtual void OnEvent(const TrackEntry&, const AnimationEvent&) {}
    using Component::OnStart;

    Handle<SkeletonGraphic> skeletonAnimation;
};

} // namespace billiards
