#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace billiards {

/// At its start, moves its node towards a side by what the screen has beyond the design size.
class UIStretch final : public Component {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Side side = Side::Center;
    int defaultScreenWidth = 1280;
    int defaultScreenHeight = 720;
    float stretchWidthRate = 1;
    float stretchHeightRate = 1;
    /// Off, the node stays where it is.
    bool started = true;

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Vector2 HalfOverflow() const;
};

} // namespace billiards
