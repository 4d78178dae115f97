#pragma once

#include "engine/packs/PackFile.h"
#include "tools/packer/project/Cache.h"

namespace packer {

/// Moves the pictures of a pack's small sprites onto a few shared textures, so that a panel draws in one call.
void PlaceSpritesOnPages(engine::PackFile& pack, Cache& cache);

} // namespace packer
