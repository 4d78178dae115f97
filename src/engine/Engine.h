#pragma once

namespace engine {

class Registry;

/// Adds the engine's own component and asset classes.
void RegisterComponents(Registry& registry);

} // namespace engine
