#pragma once

#include "engine/core/Bytes.h"
#include "engine/render/Bitmap.h"

#include <string_view>

namespace packer {

/// The drawing as a PNG file, `scale` pixels to each of its own. Throws DataError with the rasteriser's complaint.
engine::Bytes RasteriseSvg(std::string_view svg, float scale);
/// The same, stretched to a size.
engine::Bytes RasteriseSvg(std::string_view svg, engine::PixelSize size);

} // namespace packer
