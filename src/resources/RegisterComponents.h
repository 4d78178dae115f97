#pragma once

#include "foundation/Engine.h"

namespace engine {
class Registry;
}

namespace billiards::resources {

/// Adds the components of this library that scene data may name, and plugs its registries into AssetLookup.
void RegisterComponents(Registry& registry);

} // namespace billiards::resources
