#pragma once

#include "tools/art/pictures/Painting.h"

namespace art {

/// The paint of a ball, by longitude and latitude. Settings: "color"; optionally "number", which is shown on two
/// opposite sides; "striped"; and "spots", the colour of the six marks that show how a plain ball spins.
Bitmap GenerateBallPaint(const Data& settings);

/// A ball's shadow on the cloth, seen from above with the ball in the middle. Settings: "reach", from there to the
/// picture's edge, and "offset", [x, y] to the middle of the lamp's shadow; both in radii.
Bitmap GenerateBallShadow(const Data& settings);

} // namespace art
