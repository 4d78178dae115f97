#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Parallel light along its node's +z. Of several, the strongest shines. Fields: "color", "intensity".
class Light : public Component {
public:
    Color GetColor() const { return m_color; }
    float GetIntensity() const { return m_intensity; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_color;
    float m_intensity = 1;
};

} // namespace engine
