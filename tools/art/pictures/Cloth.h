#pragma once

#include "tools/art/pictures/Painting.h"

namespace art {

/// Cloth under a lamp that hangs over its middle. The light is baked in, so it is drawn unlit.
struct Cloth {
    /// Under the lamp, and in the corners.
    Color lit, dim;
    /// In metres.
    Vector2 size;
    /// The width of one thread of the nap; about a pixel of the screen looks best.
    float thread = 0.002f;

    /// `point` is in metres from the middle.
    Color ColorAt(Vector2 point) const;
};

/// Settings: "pixels", and "lit", "dim" and "size" as in Cloth. The edges lie in the shade of the cushions.
Bitmap GenerateCloth(const Data& settings);

} // namespace art
