#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class ScreenMatchMode {
    /// Blends between keeping the reference width (match 0) and the reference height (match 1).
    MatchWidthOrHeight,
    /// The whole reference area is always seen.
    Expand,
    /// Nothing outside the reference area is ever seen.
    Shrink,
};

/// Decides how many design units the root canvas on its node spans. Without one, a unit is a pixel.
class CanvasScaler : public Component {
public:
    Vector2 GetReferenceResolution() const { return m_reference; }
    void SetReferenceResolution(Vector2 size);
    void SetScreenMatchMode(ScreenMatchMode mode);
    void SetMatch(float match);

    /// Pixels to the unit on a viewport of this size.
    float ScaleFactorFor(Vector2 pixels) const;

    void Describe(Fields& fields) override;

private:
    void Refit();

    Vector2 m_reference{1280, 720};
    ScreenMatchMode m_mode = ScreenMatchMode::Expand;
    float m_match = 1;
};

} // namespace engine
