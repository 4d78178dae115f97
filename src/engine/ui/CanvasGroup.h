#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Fades all graphics on and below its node together, and can let touches pass through them.
class CanvasGroup : public Component {
public:
    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    bool IsTouchable() const { return m_touchable; }

    void Describe(Fields& fields) override;

private:
    float m_alpha = 1;
    bool m_touchable = true;
};

} // namespace engine
