#pragma once

#include "engine/packs/PackFile.h"
#include "tools/packer/project/SourceTree.h"

namespace packer {

/// Writes the packs, which are those of the tree in its order, with their descriptions, zips and manifest: the folder
/// that a download server serves. Files that would not change are left alone.
void PublishPacks(const SourceTree& tree, const std::vector<engine::PackFile>& packs,
                  const std::filesystem::path& folder);

} // namespace packer
