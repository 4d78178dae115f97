#pragma once

#include "engine/scene/Registry.h"
#include "foundation/Engine.h"
#include "resources/RegisterComponents.h"

namespace billiards::samples {

/// Adds the components of this library that scene data and the game configuration may name.
void RegisterComponents(Registry& registry);

/// Forgets all that this library keeps for the whole process, so that a client can start in it afresh.
void Reset();

} // namespace billiards::samples
