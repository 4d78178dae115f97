/*
 * Compares the screen's long-to-short ratio with the design's and scales the node's size by the
 * quotient, once at start and only if the node has an image.
 */
#include "resources/screen/UIAdaptation.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace billiards {

void UIAdaptation::Describe(Fields& fields) {
    fields.Add("screenOrientation", screenOrientation, {"Landscape", "Portrait"});
    fields.Add("designScreenWidth", designScreenWidth);
    fields.Add("designScreenHeight", designScreenHeight);
}

void UIAdaptation::OnStart() {
    if (!GetNode().GetComponent<Image>())
        return;
    const auto elongation = [this](Vector2 size) {
        return screenOrientation == ScreenOrientation::Landscape ? size.x / size.y : size.y / size.x;
    };
    const Vector2 design(static_cast<float>(designScreenWidth), static_cast<float>(designScreenHeight));
    // For a 1560x720 design on a 2400x1080 screen this is about 1.026, giving a size of about
    // 1600x738.
    const float growth = elongation(Screen::Size()) / elongation(design);
    if (growth > 1)
        GetNode().SetSize(design * growth);
}

} // namespace billiards
