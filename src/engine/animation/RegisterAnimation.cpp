/*
 * Makes the animation components and assets known to the registry under the names that data uses
 * for them. Each type is tied to its name by one call, and renaming one here breaks the data that
 * still has the old name.
 */
#include "engine/animation/RegisterAnimation.h"

#include "engine/animation/CameraShake.h"
#include "engine/animation/clip/Animation.h"
#include "engine/animation/clip/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/animation/tween/TweenComponents.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterAnimation(Registry& registry) {
    registry.Add<Animation>("Animation");
    registry.Add<Animator>("Animator");
    registry.Add<CameraShake>("CameraShake");
    registry.Add<SkeletonGraphic>("SkeletonGraphic");
    registry.Add<TweenAlpha>("TweenAlpha");
    registry.Add<TweenPosition>("TweenPosition");
    registry.Add<TweenScale>("TweenScale");
    registry.AddAsset<AnimationClip>("clip");
    registry.AddAsset<ShakeData>("shake");
    registry.AddAsset<SkeletonData>("skeleton");
}

} // namespace engine
