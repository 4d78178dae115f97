#pragma once

#include "engine/core/Data.h"
#include "engine/render/Bitmap.h"

#include <functional>

namespace art {

using namespace engine;

/// Asks for the colour at the middle of every pixel, by its texture coordinates: (0, 0) is the bottom-left corner.
/// The result is dithered, so slow gradients show no bands.
Bitmap Paint(PixelSize size, const std::function<Color(Vector2 uv)>& colorAt);
/// Throws DataError for a size that no bitmap can have.
PixelSize PixelSizeOf(Vector2 size);
/// Filtered, and clear outside the bitmap.
Color Sample(const Bitmap& bitmap, Vector2 uv);

/// 0 at `from`, 1 at `to` and level at both; `from` may be the larger.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}
/// How much of a pixel a shape covers whose edge is `distance` away; inside, that is negative.
constexpr float Coverage(float distance, float pixelWidth) {
    return Clamp01(0.5f - distance / pixelWidth);
}
Color Over(Color top, Color bottom);
/// Brighter or darker, with the same alpha.
constexpr Color Shaded(Color color, float light) {
    return (color * light).WithAlpha(color.a);
}

/// Smooth noise in -1..1 whose features are one unit wide.
float Noise(Vector2 point, unsigned seed = 0);
/// Noise plus ever finer and fainter noise, in -1..1.
float FractalNoise(Vector2 point, int octaves, unsigned seed = 0);

} // namespace art
