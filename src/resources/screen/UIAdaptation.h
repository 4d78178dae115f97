#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace billiards {

/// At its start, enlarges the image on its node, in proportion, until it covers a screen longer than its design.
class UIAdaptation final : public Component {
public:
    enum class ScreenOrientation { Landscape, Portrait };

    ScreenOrientation screenOrientation = ScreenOrientation::Landscape;
    int designScreenWidth = 1560;
    int designScreenHeight = 720;

    void Describe(Fields& fields) override;
    void OnStart() override;
};

} // namespace billiards
