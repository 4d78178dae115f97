#pragma once

#include "tools/packer/Importer.h"

namespace packer {

/// Synthesises a bank of recipes; each sound is named after its key, not after the file.
void ImportSounds(const Source& source, std::vector<AssetRecord>& out);

} // namespace packer
