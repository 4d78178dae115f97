#pragma once

#include "engine/packs/PackFile.h"
#include "tools/packer/project/Cache.h"
#include "tools/packer/project/SourceTree.h"

namespace packer {

/// Imports and checks every pack of the tree, in its order. The engine's classes must be registered.
/// Throws BuildError.
std::vector<engine::PackFile> BuildPacks(const SourceTree& tree, Cache& cache);

} // namespace packer
