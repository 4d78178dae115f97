#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"

namespace billiards {

/// On a scene's UI root: fits the canvases to the screen and blacks out what lies outside the design area. It does
/// both again when the screen changes its size, as a window can, but keeps the orientation that it was asked in.
class ScreenFit final : public Component {
public:
    /// In design units.
    static constexpr int kShortSide = 720;
    static constexpr int kLongSide = 1280;
    /// The long side that the billiards screens are drawn for.
    static constexpr int kWidestLongSide = 1560;

    /// Keeps the design's short side on a screen at least twice as long as it is wide, else its long side.
    void AdaptCanvases();
    /// Puts black bars round the design area of this long side, on a layer above all others.
    void MaskOutside(int longSide);

    void OnFrame() override;

private:
    /// Turns lengths along the design's long and short sides into a width and a height, and back.
    Vector2 Oriented(Vector2 sides) const { return m_portrait ? Vector2{sides.y, sides.x} : sides; }
    void FitCanvases() const;
    void FitMask(int longSide) const;
    Handle<Node> EmptyMaskLayer() const;

    bool m_portrait = false;
    bool m_adapted = false;
    std::optional<int> m_maskedLongSide;
    Vector2 m_fittedScreen;
};

} // namespace billiards
