/*
 * Fits the UI to the screen by setting the canvas scalers and by laying black bars round the
 * design area. AdaptCanvases and MaskOutside each remember their request, and OnFrame repeats the
 * remembered ones when the screen size changes. The sums are done along the long and short sides;
 * Oriented swaps them for portrait, so both orientations share one calculation.
 */
#include "shell/scene/ScreenFit.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "foundation/scene/CommonExtensions.h"
#include "shell/scene/UIRoot.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr const char* kMaskLayerName = "10000_mask";
constexpr int kMaskSortingOrder = 10000;
constexpr float kSixteenByNine = 1.7777778f;
constexpr float kMatchWidth = 0;
constexpr float kMatchHeight = 1;

// The pivot lies on the bar's inner edge and is placed on the area's border, so the bar grows
// outwards from there. For outwards {0, 1} and an area of 1560 x 720 the pivot is {0.5, 0} at y =
// 360.
void AddBar(Node& layer, const char* name, Vector2 outwards, Vector2 area, Vector2 size) {
    const Handle<Node> bar = Node::Create(name, &layer);
    bar->SetLayer(layer.Layer());
    bar->SetPivot(Vector2{0.5f, 0.5f} - outwards * 0.5f);
    bar->SetSize(size);
    bar->SetLocalPosition(Vector3(Scale(outwards, area) * 0.5f));
    bar->AddComponent<Image>()->SetColor(Color::Black());
}

} // namespace

void ScreenFit::AdaptCanvases() {
    m_adapted = true;
    m_portrait = Screen::IsPortrait();
    m_fittedScreen = Screen::Size();
    FitCanvases();
}

void ScreenFit::MaskOutside(int longSide) {
    m_maskedLongSide = longSide;
    m_portrait = Screen::IsPortrait();
    m_fittedScreen = Screen::Size();
    FitMask(longSide);
}

void ScreenFit::OnFrame() {
    if (std::exchange(m_fittedScreen, Screen::Size()) == Screen::Size())
        return;
    if (m_adapted)
        FitCanvases();
    if (m_maskedLongSide)
        FitMask(*m_maskedLongSide);
}

void ScreenFit::FitCanvases() const {
    // The ratio counts in whole numbers, so 16:9 is not long.
    const Vector2 pixels = Oriented(Screen::Size());
    const bool isLong = pixels.x >= 2 * pixels.y;
    for (const Handle<CanvasScaler>& scaler : GetNode().GetComponentsInChildren<CanvasScaler>()) {
        // A long screen keeps the resolution that the scaler has, with its sides sorted; any other
        // gets 1280 x 720.
        const Vector2 design = isLong ? scaler->GetReferenceResolution() : Vector2{kLongSide, kShortSide};
        scaler->SetScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
        scaler->SetReferenceResolution(Oriented({std::max(design.x, design.y), std::min(design.x, design.y)}));
        // Long landscape matches the height and long portrait the width, which is the short side
        // in both. Otherwise the long side is matched.
        scaler->SetMatch(isLong == m_portrait ? kMatchWidth : kMatchHeight);
    }
}

void ScreenFit::FitMask(int longSide) const {
    const Handle<Node> layer = EmptyMaskLayer();
    if (!layer)
        return;

    const Vector2 pixels = Oriented(Screen::Size());
    const float ratio = pixels.x / pixels.y;
    // In landscape with a long side of 1560 the limit is 2.17: 2400 x 1080 has 2.22 and gets bars
    // at the sides, 1600 x 1200 has 1.33 and gets them above and below. Anything between gets
    // none.
    const bool tooLong = static_cast<float>(longSide) / kShortSide < ratio;
    const bool tooStubby = ratio < kSixteenByNine;
    const bool barsAboveAndBelow = m_portrait ? tooLong : tooStubby;
    const bool barsAtTheSides = m_portrait ? tooStubby : tooLong;

    // Each bar is as large as the whole canvas; the pair above and below decides where there are two pairs.
    const bool sizedForLongScreen = barsAboveAndBelow == m_portrait;
    const Vector2 size = Oriented(sizedForLongScreen ? Vector2{ratio * kShortSide, kShortSide}
                                                     : Vector2{kLongSide, pixels.y * kLongSide / pixels.x});
    const Vector2 area = Oriented({static_cast<float>(longSide), kShortSide});
    if (barsAboveAndBelow) {
        AddBar(*layer, "bgBorder_top", {0, 1}, area, size);
        AddBar(*layer, "bgBorder_bottom", {0, -1}, area, size);
    }
    if (barsAtTheSides) {
        AddBar(*layer, "bgBorder_left", {-1, 0}, area, size);
        AddBar(*layer, "bgBorder_right", {1, 0}, area, size);
    }
}

// Reuses the layer of an earlier call and empties it, so bars do not pile up with each change of
// size.
Handle<Node> ScreenFit::EmptyMaskLayer() const {
    const Handle<Node> topLayer = GetNode().Find(UIRoot::kTopLayer);
    if (!topLayer)
        return nullptr;
    Handle<Node> layer = topLayer->Parent()->Find(kMaskLayerName);
    if (!layer) {
        // Not a clone: copies of the top layer's panels would take over their classes' static instances.
        layer = Node::Create(kMaskLayerName, topLayer->Parent());
        layer->SetLayer(topLayer->Layer());
        layer->SetAnchors(topLayer->GetAnchors());
    }
    CommonExtensions::RemoveAllChildren(*layer);
    layer->GetOrAddComponent<Canvas>()->SetSortingOrder(kMaskSortingOrder);
    return layer;
}

} // namespace billiards
