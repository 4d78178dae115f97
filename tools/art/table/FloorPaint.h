#pragma once

#include "tools/art/pictures/Painting.h"

namespace art {

/// Herringbone parquet in the light that spills round a table, with that table's shadow. Its edges are of one dark
/// colour, so it may be stretched beyond them. Settings: "table", which stands in the middle; "size" in metres;
/// "pixelsPerMetre"; "block", the width of one; and the colours "light", "dark" and "night".
Bitmap GenerateFloorPaint(const Data& settings);

} // namespace art
