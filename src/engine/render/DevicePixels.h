#pragma once

#include "engine/render/Bitmap.h"

#include <vector>

namespace engine {

/// A picture as the graphics device takes it: with alpha multiplied in, so that filtering cannot pull the colour of
/// clear pixels into an edge, and for mipmaps each smaller level as well, down to 1x1.
struct DevicePixels {
    /// The full size first, then each half as wide and high as the one before, rounded down but at least 1.
    std::vector<Bitmap> levels;

    static DevicePixels From(Bitmap picture, bool mipmaps);
};

/// Multiplies alpha in, rounding to the nearest value.
Color32 Premultiply(Color32 c);

} // namespace engine
