/*
 * Turns a viewport size into pixels per design unit, and has the canvas on the same node refit
 * itself after each setter.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 size) {
    m_reference = size;
    Refit();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    m_mode = mode;
    Refit();
}

void CanvasScaler::SetMatch(float match) {
    m_match = Clamp01(match);
    Refit();
}

float CanvasScaler::ScaleFactorFor(Vector2 pixels) const {
    // An empty viewport or reference gives 1, which keeps the divisions here and in
    // Canvas::FitToScreen away from zero.
    if (std::min({pixels.x, pixels.y, m_reference.x, m_reference.y}) <= 0)
        return 1;
    const float byWidth = pixels.x / m_reference.x;
    const float byHeight = pixels.y / m_reference.y;
    // 1920 x 1440 pixels on 1280 x 720 give 1.5 and 2: Expand takes 1.5, Shrink 2, and a match of
    // 0.5 their geometric mean, about 1.73.
    if (m_mode == ScreenMatchMode::MatchWidthOrHeight)
        return std::pow(byWidth, 1 - m_match) * std::pow(byHeight, m_match);
    return m_mode == ScreenMatchMode::Expand ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
}

void CanvasScaler::Describe(Fields& fields) {
    fields.Add("reference", m_reference);
    fields.Add("mode", m_mode, {"match", "expand", "shrink"});
    fields.Add("match", m_match);
}

void CanvasScaler::Refit() {
    if (const Handle<Canvas> canvas = GetNode().GetComponent<Canvas>())
        canvas->FitToScreen();
}

} // namespace engine
