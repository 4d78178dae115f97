#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace engine {
class LineRenderer;
}

namespace billiards {

/// A thin line through points that are added one at a time, in a random colour until it is given one.
class DrawTestTrace : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    /// In world space.
    void AddDot(Vector3 pos);
    int TracePosCount() const;
    /// Keeps the colour.
    void Clear();

    void OnCreate() override;

private:
    Color m_color;
    Handle<LineRenderer> m_lineRender;
};

} // namespace billiards
