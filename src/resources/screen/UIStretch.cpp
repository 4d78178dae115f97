/*
 * Moves a node once at start by half of what the screen has beyond the design size. HalfOverflow
 * gives that amount per axis; OnStart turns it towards the chosen side and scales it by the two
 * rates.
 */
#include "resources/screen/UIStretch.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

namespace billiards {

void UIStretch::Describe(Fields& fields) {
    fields.Add("side", side,
               {"BottomLeft", "Left", "TopLeft", "Top", "TopRight", "Right", "BottomRight", "Bottom", "Center"});
    fields.Add("defaultScreenWidth", defaultScreenWidth);
    fields.Add("defaultScreenHeight", defaultScreenHeight);
    fields.Add("stretchWidthRate", stretchWidthRate);
    fields.Add("stretchHeightRate", stretchHeightRate);
    fields.Add("started", started);
}

void UIStretch::OnStart() {
    // Indexed by Side, so the entries must stay in the order of that enum.
    constexpr Vector2 kTowards[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {0, 0}};
    if (!started)
        return;
    const Vector2 move = Scale(HalfOverflow(), kTowards[static_cast<int>(side)]);
    Node& node = GetNode();
    node.SetLocalPosition(node.LocalPosition() + Vector3(Scale(move, {stretchWidthRate, stretchHeightRate})));
}

// In whole units. Across the screen's short side it is negative.
Vector2 UIStretch::HalfOverflow() const {
    // Cross products compare the two aspect ratios without dividing. A 1600x720 screen against
    // 1280x720 gives 1152000 and 921600, so it is longer; dx is then (1600 - 1280) / 2 = 160 and
    // dy (576 - 720) / 2 = -72.
    const int scaledWidth = defaultScreenHeight * Screen::Width();
    const int scaledHeight = defaultScreenWidth * Screen::Height();
    const bool landscape = defaultScreenWidth > defaultScreenHeight;
    if (landscape ? scaledWidth < scaledHeight : scaledHeight < scaledWidth)
        return {};
    const int dx = (scaledWidth / Screen::Height() - defaultScreenWidth) / 2;
    const int dy = (scaledHeight / Screen::Width() - defaultScreenHeight) / 2;
    return {static_cast<float>(dx), static_cast<float>(dy)};
}

} // namespace billiards
