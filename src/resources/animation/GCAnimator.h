#pragma once

#include "engine/animation/clip/Animator.h"
#include "resources/animation/ClipList.h"

namespace billiards {

/// Drives the Animator on its node by clip index or name. A call for a clip that is not registered does nothing.
class GCAnimator : public Component {
public:
    /// Registers the clips that the node has now, in place of any earlier ones.
    virtual void RegisterAnimator();
    /// Makes the clip call that method of the node's components, and starts the animator over; see ClipList::AddEvent.
    virtual void RegisterAnimationEvent(ClipKey clip, const std::string& functionName, float time = 0,
                                        const std::optional<std::string>& stringParameter = {});
    /// Plays forward from a share of the clip's length, and shows that pose at once.
    virtual void Play(ClipKey clip, int layer = 0, float normalizedTime = 0);
    /// Plays backward from the clip's end.
    virtual void Revert(ClipKey clip, int layer = 0);
    /// The method that events call by the name "AnimationEvent".
    virtual void AnimationEvent(const std::string& /*parameter*/) {}

    void Describe(Fields& fields) override;
    void OnDestroy() override { animationClip.ClearEvents(); }

protected:
    Handle<Animator> animator;
    ClipList animationClip;

private:
    void PlayAtSpeed(ClipKey clip, int layer, float normalizedTime, float speed);
};

} // namespace billiards
