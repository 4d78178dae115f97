#pragma once

#include "foundation/Engine.h"

namespace engine {
class Registry;
}

namespace billiards::foundation {

/// Adds the components of this library that scene data may name.
void RegisterComponents(Registry& registry);

} // namespace billiards::foundation
