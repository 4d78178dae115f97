#pragma once

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "foundation/Engine.h"

namespace billiards {

/// Plays the starting animation of the skeleton on its node anew whenever the node is shown.
class SkeletonGraphicReActive final : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Reset(); }

private:
    void Reset();

    Handle<SkeletonGraphic> skeletonGraphic;
};

} // namespace billiards
