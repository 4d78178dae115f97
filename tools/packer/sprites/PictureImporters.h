#pragma once

#include "tools/packer/Importer.h"

namespace packer {

/// Each sprite carries its own image; PlaceSpritesOnPages later gathers the small ones.
void ImportSvgSprite(const Source& source, std::vector<AssetRecord>& out);
void ImportImageSprite(const Source& source, std::vector<AssetRecord>& out);
void ImportSvgTexture(const Source& source, std::vector<AssetRecord>& out);

} // namespace packer
