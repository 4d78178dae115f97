#pragma once

#include "tools/packer/Importer.h"

namespace packer {

/// {"file": a path below the system's font folder, "ranges": ["0020-007E", ...], "kerned": [ranges], "fallback": FONT}
/// becomes a font that holds just those characters, with the kerning of every pair of the "kerned" ones.
/// A picture font, which has a "strip" and no "file", is packed as it is.
void ImportFont(const Source& source, std::vector<AssetRecord>& out);

} // namespace packer
