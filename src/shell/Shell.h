#pragma once

#include "foundation/Engine.h"

namespace engine {
class Registry;
}

namespace billiards::shell {

/// Adds the components of this library that scene data may name, and plugs the shell into the layers below it.
void RegisterComponents(Registry& registry);

/// Forgets all that the shell keeps for the whole process, so that a client can start in it afresh.
void Reset();

} // namespace billiards::shell
