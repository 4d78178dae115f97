#pragma once

#include "tools/art/pictures/Painting.h"

namespace art {

/// A whole table from above, with its light baked in. Settings: "table", which is "pool" or "snooker";
/// "pixelsPerMetre"; and the colours "cloth" and "wood", each [light, dark], "metal" and "liner".
Bitmap GenerateTablePaint(const Data& settings);

} // namespace art
