#pragma once

#include "foundation/Engine.h"

namespace engine {
class Registry;
}

namespace billiards::physics {

/// Lets scene data name "PoolPhysicsManager" and "SnookerPhysicsManager".
void RegisterComponents(Registry& registry);

} // namespace billiards::physics
