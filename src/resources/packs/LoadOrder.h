#pragma once

#include "engine/packs/PackManifest.h"
#include "foundation/Engine.h"
#include "resources/packs/IAssetLoadMode.h"

namespace billiards {

/// The packs that the mode wants and those that they need, each once and after its dependencies. An excluded pack is
/// left out, though not its dependencies. A cycle is cut where it closes.
std::vector<std::string> LoadOrder(const PackManifest& manifest, const IAssetLoadMode& mode);

} // namespace billiards
