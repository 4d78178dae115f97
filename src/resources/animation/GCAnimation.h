#pragma once

#include "engine/animation/clip/Animation.h"
#include "resources/animation/ClipList.h"

namespace billiards {

/// Drives the Animation on its node by clip index or name. A call for a clip that is not registered does nothing.
class GCAnimation : public Component {
public:
    /// Registers the clips that the node has now.
    virtual void RegisterAnimation();
    /// Makes the clip call that method of the node's components; see ClipList::AddEvent.
    virtual void RegisterAnimationEvent(ClipKey clip, const std::string& functionName, float time = 0,
                                        const std::optional<std::string>& stringParameter = {});
    virtual void SetAnimationWrapMode(ClipKey clip, WrapMode wrapMode);
    /// By name it also finds a clip that is not registered.
    void SetAnimationSpeed(ClipKey clip, float speed);
    /// Plays from `time` seconds, and shows that pose at once.
    virtual void Play(ClipKey clip, float time = 0, float speed = 1, PlayMode mode = PlayMode::StopSameLayer);
    /// As Play, with `time` counted back from the clip's end.
    virtual void Revert(ClipKey clip, float time = 0, float speed = -1, PlayMode mode = PlayMode::StopSameLayer);
    /// The method that events call by the name "AnimationEvent".
    virtual void AnimationEvent(const std::string& /*parameter*/) {}

    void Describe(Fields& fields) override;
    void OnDestroy() override { mAnimationClip.ClearEvents(); }

protected:
    Handle<Animation> mAnimation;
    ClipList mAnimationClip;

private:
    void PlayFrom(const AnimationClip& clip, float time, float speed, PlayMode mode);
};

} // namespace billiards
