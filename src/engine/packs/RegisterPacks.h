/*
 * Declares the function that makes the pack asset types known to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterPacks(Registry& registry);

} // namespace engine
