/*
 * Restarts the skeleton's starting animation on track 0 at each enabling, and clears the tracks on
 * creation and disabling so that nothing carries over from the last showing.
 */
#include "resources/animation/SkeletonGraphicReActive.h"

namespace billiards {

void SkeletonGraphicReActive::OnCreate() {
    skeletonGraphic = GetNode().GetComponent<SkeletonGraphic>();
    Reset();
}

void SkeletonGraphicReActive::OnEnable() {
    if (skeletonGraphic)
        skeletonGraphic->SetAnimation(0, skeletonGraphic->GetStartingAnimation(), skeletonGraphic->GetStartingLoop());
}

void SkeletonGraphicReActive::Reset() {
    if (skeletonGraphic)
        skeletonGraphic->ClearTracks();
}

} // namespace billiards
