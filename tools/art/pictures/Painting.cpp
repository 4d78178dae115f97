/*
 * Fills bitmaps from a function of texture coordinates, and supplies the sampling, blending and
 * noise that such functions use. Interpolate serves both Sample, on pixels, and Noise, on hashed
 * lattice values. Colours are weighted by their alpha before they are mixed and unweighted after,
 * so clear areas lend no colour to their neighbours.
 */
#include "tools/art/pictures/Painting.h"

namespace art {
namespace {

/// In -1..1.
float LatticeValue(int x, int y, unsigned seed) {
    // Unsigned arithmetic wraps, so negative coordinates are fine. Equal inputs give equal values,
    // which lets neighbouring cells agree at the corners they share.
    unsigned hash =
        static_cast<unsigned>(x) * 0x9e3779b1u ^ static_cast<unsigned>(y) * 0x85ebca6bu ^ seed * 0xc2b2ae35u;
    hash = (hash ^ hash >> 16) * 0x7feb352du;
    hash = (hash ^ hash >> 15) * 0x846ca68bu;
    // The upper 16 bits, 0 to 65535, are spread over -1 to 1.
    return static_cast<float>(hash >> 16) / 32767.5f - 1;
}

/// Less than half a step of a channel, so that colours which need no rounding stay as they are.
float DitherAt(int x, int y) {
    // The four offsets add up to zero, so dithering does not change the average brightness.
    constexpr float kPattern[2][2] = {{-0.375f, 0.125f}, {0.375f, -0.125f}};
    return kPattern[y & 1][x & 1] / 255;
}

/// Blends the values at the four lattice points round a point.
template <class ValueAt, class Ease>
auto Interpolate(Vector2 point, ValueAt valueAt, Ease ease) {
    // A cast alone would round towards zero: -0.3 has to lie in cell -1, at 0.7 across.
    const Vector2 corner(std::floor(point.x), std::floor(point.y));
    const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
    const float across = ease(point.x - corner.x);
    return Mix(Mix(valueAt(x, y), valueAt(x + 1, y), across), Mix(valueAt(x, y + 1), valueAt(x + 1, y + 1), across),
               ease(point.y - corner.y));
}

// Setting alpha to 1 first makes the product's alpha a, not a squared.
Color Weighted(Color color) {
    return color.WithAlpha(1) * color.a;
}

Color Unweighted(Color color) {
    // Without alpha there is no colour to recover, and the division would be by zero.
    return color.a > 0 ? Shaded(color, 1 / color.a) : Color::Clear();
}

} // namespace

Bitmap Paint(PixelSize size, const std::function<Color(Vector2)>& colorAt) {
    Bitmap bitmap(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const float dither = DitherAt(x, y);
            // Row 0 is the top of the bitmap while v starts at the bottom, hence the flip.
            const Color color = colorAt({(x + 0.5f) / size.width, 1 - (y + 0.5f) / size.height});
            bitmap.At(x, y) = Color32::From(color + Color(dither, dither, dither, dither));
        }
    }
    return bitmap;
}

PixelSize PixelSizeOf(Vector2 size) {
    if (size.x < 1 || size.y < 1 || size.x > Bitmap::kMaxSide || size.y > Bitmap::kMaxSide)
        throw DataError("the size in pixels is out of range");
    // Fractions are dropped, so 100.7 becomes 100.
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

Color Sample(const Bitmap& bitmap, Vector2 uv) {
    const auto pixelAt = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height();
        return inside ? Weighted(bitmap.At(x, y).ToColor()) : Color::Clear();
    };
    // Undoes the mapping in Paint: the middle of a pixel comes out as whole numbers, and sampling
    // there gives that pixel unblended.
    const Vector2 pixel(uv.x * bitmap.Width() - 0.5f, (1 - uv.y) * bitmap.Height() - 0.5f);
    return Unweighted(Interpolate(pixel, pixelAt, std::identity()));
}

Color Over(Color top, Color bottom) {
    return Unweighted(Weighted(top) + Weighted(bottom) * (1 - top.a));
}

// The easing is level at the lattice points, so no creases show between cells.
float Noise(Vector2 point, unsigned seed) {
    return Interpolate(
        point, [seed](int x, int y) { return LatticeValue(x, y, seed); }, [](float t) { return SmoothStep(0, 1, t); });
}

float FractalNoise(Vector2 point, int octaves, unsigned seed) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, weight /= 2) {
        // Weights of 1, 1/2 and 1/4 also make the features that much smaller, and each octave has
        // its own seed so that the layers do not repeat each other.
        sum += weight * Noise(point / weight, seed + octave);
        total += weight;
    }
    // Dividing by the total weight keeps the sum in range; no octaves give 0.
    return total > 0 ? sum / total : 0;
}

} // namespace art
