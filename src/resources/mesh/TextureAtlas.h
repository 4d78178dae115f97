#pragma once

#include "engine/render/Bitmap.h"
#include "foundation/Engine.h"

namespace billiards {

/// Pictures side by side on one square.
struct TextureAtlas {
    Bitmap pixels;
    /// Where each picture lies, in texture coordinates.
    std::vector<Rect> regions;

    /// The side is a power of two and as small as will do. Pictures that overfill `maxSide` are halved until they fit;
    /// throws std::length_error when even that fails.
    static TextureAtlas Pack(std::vector<Bitmap> pictures, int padding, int maxSide);
};

} // namespace billiards
