#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Turns its node clockwise, in real time, to show that something is being waited for.
class Spinner : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    float m_degreesPerSecond = 400;
};

} // namespace engine
