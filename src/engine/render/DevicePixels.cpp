/*
 * Prepares a picture for the graphics device by multiplying its alpha in and then, if asked,
 * halving it repeatedly down to 1x1. The order matters: averages of premultiplied pixels give
 * clear ones no weight in the colour.
 */
#include "engine/render/DevicePixels.h"

#include <algorithm>

namespace engine {
namespace {

/// Each pixel the mean of the two by two below it; an odd last row or column is left out, as filtering would.
Bitmap HalfSize(const Bitmap& level) {
    Bitmap half(std::max(level.Width() / 2, 1), std::max(level.Height() / 2, 1));
    const int lastX = level.Width() - 1, lastY = level.Height() - 1;
    for (int y = 0; y < half.Height(); ++y) {
        // The clamp matters once a side is down to 1: both samples then fall on the same row, or
        // below on the same column.
        const int top = std::min(2 * y, lastY), bottom = std::min(2 * y + 1, lastY);
        for (int x = 0; x < half.Width(); ++x) {
            const int left = std::min(2 * x, lastX), right = std::min(2 * x + 1, lastX);
            const Color32 a = level.At(left, top), b = level.At(right, top);
            const Color32 c = level.At(left, bottom), d = level.At(right, bottom);
            const auto mean = [](int p, int q, int r, int s) {
                // Adding 2 rounds to the nearest value, halves up: 0, 0, 1, 1 gives 4 / 4 = 1.
                return static_cast<std::uint8_t>((p + q + r + s + 2) / 4);
            };
            half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                             mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

} // namespace

Color32 Premultiply(Color32 c) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. The result
    // never exceeds alpha.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * c.a + 127) / 255); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

DevicePixels DevicePixels::From(Bitmap picture, bool mipmaps) {
    DevicePixels pixels;
    Bitmap& full = pixels.levels.emplace_back(std::move(picture));
    // Must finish before levels are added, as growing the vector invalidates `full`.
    std::ranges::transform(full.Pixels(), full.Pixels().begin(), Premultiply);
    while (mipmaps && (pixels.levels.back().Width() > 1 || pixels.levels.back().Height() > 1))
        pixels.levels.push_back(HalfSize(pixels.levels.back()));
    return pixels;
}

} // namespace engine
