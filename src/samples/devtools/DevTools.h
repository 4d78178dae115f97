#pragma once

#include "engine/scene/Registry.h"
#include "foundation/Engine.h"

namespace billiards::samples {

/// Makes the developer tools known by name, which is how the libraries below reach them.
void RegisterDevTools(Registry& registry);

} // namespace billiards::samples
