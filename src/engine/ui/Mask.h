#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct ClipShape;

/// Confines the graphics on and below its node, and their touches, to the node's rectangle.
class Mask : public Component {
public:
    ClipShape ShapeOnScreen(const Matrix4& worldToScreen) const;

    void Describe(Fields& fields) override;

private:
    /// Rounds the corners; half the side of a square, or more, gives a circle.
    float m_radius = 0;
};

} // namespace engine
