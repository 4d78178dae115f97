#pragma once

#include "foundation/Engine.h"

namespace engine {
class Registry;
}

namespace billiards::snooker {

/// Adds the components of this library that scene data may name.
void RegisterComponents(Registry& registry);

/// Forgets all that this library keeps for the whole process, so that a client can start in it afresh.
void Reset();

} // namespace billiards::snooker
