/*
 * Connects this library to code that knows it only through AssetLookup and string names. It first
 * fills two shared lookup hooks, then enters component types in the registry it is given. The
 * hooks belong to no registry, so calling this for another one just assigns the same lookups
 * again.
 */
#include "resources/RegisterComponents.h"

#include "engine/animation/CameraShake.h"
#include "engine/scene/Registry.h"
#include "foundation/scene/AssetLookup.h"
#include "resources/animation/GCAnimation.h"
#include "resources/animation/GCAnimator.h"
#include "resources/animation/GCSkeletonAnimation.h"
#include "resources/animation/SkeletonGraphicReActive.h"
#include "resources/animation/TweenReActive.h"
#include "resources/avatars/HeadIcon.h"
#include "resources/images/UIUserIcon.h"
#include "resources/mesh/CombineMeshes.h"
#include "resources/packs/AssetUtil.h"
#include "resources/packs/PVN_CommMethod.h"
#include "resources/registries/UISpriteAtlas.h"
#include "resources/screen/UDepth.h"
#include "resources/screen/UIAdaptation.h"
#include "resources/screen/UIStretch.h"
#include "resources/widgets/UIDigitalScroll.h"
#include "resources/widgets/UIEventTriggerListener.h"
#include "resources/widgets/UITextSpacing.h"

namespace billiards::resources {

void RegisterComponents(Registry& registry) {
    // The lambdas capture nothing and search only when called, so the hooks hold no object that
    // could expire.
    AssetLookup::FindAsset = [](int group, const std::string& name) { return AssetUtil::GetAsset(group, name); };
    AssetLookup::FindAtlasSprite = [](const std::string& name) { return UISpriteAtlas::GetSprite(name); };

    // The string is a key of its own, separate from the C++ type. Renaming a class leaves scene
    // data valid as long as its string stays.
    registry.Add<PVN_CommMethod>("PVN_CommMethod");
    // Here key and type differ: the key starts with an underscore.
    registry.Add<CameraShake>("_CameraShake");
    registry.Add<CombineMeshes>("CombineMeshes");
    registry.Add<GCAnimation>("GCAnimation");
    registry.Add<GCAnimator>("GCAnimator");
    registry.Add<GCSkeletonAnimation>("GCSkeletonAnimation");
    registry.Add<HeadIcon>("HeadIcon");
    registry.Add<SkeletonGraphicReActive>("SkeletonGraphicReActive");
    registry.Add<TweenAlphaReActive>("TweenAlphaReActive");
    registry.Add<TweenPositionReActive>("TweenPositionReActive");
    registry.Add<TweenScaleReActive>("TweenScaleReActive");
    registry.Add<UDepth>("UDepth");
    registry.Add<UIAdaptation>("UIAdaptation");
    registry.Add<UIDigitalScroll>("UIDigitalScroll");
    registry.Add<UIEventTriggerListener>("UIEventTriggerListener");
    registry.Add<UIStretch>("UIStretch");
    registry.Add<UITextSpacing>("UITextSpacing");
    registry.Add<UIUserIcon>("UIUserIcon");
}

} // namespace billiards::resources
