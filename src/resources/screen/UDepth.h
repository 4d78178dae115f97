#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace billiards {

/// At its start, lifts whatever on and below its node would be drawn under the nearest canvas.
class UDepth final : public Component {
public:
    /// That canvas's order, once found.
    int sortingOrder = 0;

    void OnStart() override;
};

} // namespace billiards
