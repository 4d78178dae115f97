#pragma once

namespace engine {

class Registry;

/// Adds the UI components and the font asset.
void RegisterUI(Registry& registry);

} // namespace engine
