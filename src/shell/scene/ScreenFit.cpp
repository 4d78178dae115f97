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

/// Lays a pair of lengths along the screen's long and short sides.
Vector2 AlongScreen(float longSide, float shortSide) {
    return Screen::IsPortrait() ? Vector2{shortSide, longSide} : Vector2{longSide, shortSide};
}

int LongPixels() {
    return std::max(Screen::Width(), Screen::Height());
}

int ShortPixels() {
    return std::max(std::min(Screen::Width(), Screen::Height()), 1);
}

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
    m_fittedScreen = Screen::Size();
    // In whole numbers, so 16:9 does not count as long.
    const bool isLong = LongPixels() / ShortPixels() > 1;
    for (const Handle<CanvasScaler>& scaler : GetNode().GetComponentsInChildren<CanvasScaler>()) {
        const Vector2 reference = isLong ? scaler->GetReferenceResolution() : Vector2{kLongSide, kShortSide};
        scaler->SetScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
        scaler->SetReferenceResolution(
            AlongScreen(std::max(reference.x, reference.y), std::min(reference.x, reference.y)));
        scaler->SetMatch(isLong == Screen::IsPortrait() ? kMatchWidth : kMatchHeight);
    }
}

void ScreenFit::MaskOutside(int longSide) {
    m_maskedLongSide = longSide;
    m_fittedScreen = Screen::Size();
    const Handle<Node> layer = EmptyMaskLayer();
    if (!layer)
        return;

    const auto longPixels = static_cast<float>(LongPixels());
    const auto shortPixels = static_cast<float>(ShortPixels());
    const float ratio = longPixels / shortPixels;
    const bool tooLong = static_cast<float>(longSide) / kShortSide < ratio;
    const bool tooStubby = ratio < kSixteenByNine;
    const bool portrait = Screen::IsPortrait();
    const bool barsAboveAndBelow = portrait ? tooLong : tooStubby;
    const bool barsAtTheSides = portrait ? tooStubby : tooLong;

    // Each bar is as large as the whole canvas; the pair above and below decides where there are two pairs.
    const bool sizedForLongScreen = barsAboveAndBelow == portrait;
    const Vector2 size = sizedForLongScreen ? AlongScreen(ratio * kShortSide, kShortSide)
                                            : AlongScreen(kLongSide, shortPixels * kLongSide / longPixels);
    const Vector2 area = AlongScreen(static_cast<float>(longSide), kShortSide);
    if (barsAboveAndBelow) {
        AddBar(*layer, "bgBorder_top", {0, 1}, area, size);
        AddBar(*layer, "bgBorder_bottom", {0, -1}, area, size);
    }
    if (barsAtTheSides) {
        AddBar(*layer, "bgBorder_left", {-1, 0}, area, size);
        AddBar(*layer, "bgBorder_right", {1, 0}, area, size);
    }
}

void ScreenFit::OnFrame() {
    if (Screen::Size() == m_fittedScreen)
        return;
    if (m_adapted)
        AdaptCanvases();
    if (m_maskedLongSide)
        MaskOutside(*m_maskedLongSide);
}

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
