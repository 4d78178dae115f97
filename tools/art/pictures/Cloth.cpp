/*
 * Paints cloth by mixing two colours in a pool of light, roughening them with noise and darkening
 * the edges.
 */
#include "tools/art/pictures/Cloth.h"

namespace art {

Color Cloth::ColorAt(Vector2 point) const {
    const Vector2 fromMiddle(point.x / size.x, 0.8f * point.y / size.y);
    // This is 1 in the middle and about 0.18 in the corners, so some of the lit colour remains
    // there.
    const float pool = std::exp(-4.2f * fromMiddle.SqrLength());

    const Vector2 threads = point / thread;
    // Two noises stretched along x and along y look like crossing threads.
    const float weave = Noise({threads.x / 2.5f, threads.y}, 1) + Noise({threads.x, threads.y / 2.5f}, 2);
    const float brushing = FractalNoise({threads.x / 90, threads.y / 28}, 3, 3);
    return Shaded(Mix(dim, lit, pool), 1 + 0.022f * weave + 0.016f * brushing);
}

Bitmap GenerateCloth(const Data& settings) {
    constexpr float kShadeWidth = 0.035f;
    settings.AllowOnly({"pixels", "lit", "dim", "size"});
    const PixelSize pixels = PixelSizeOf(settings["pixels"].AsVector2());
    const Vector2 size = settings["size"].AsVector2();
    // One thread is made one pixel wide, whatever the picture's resolution.
    const Cloth cloth{settings["lit"].AsColor(), settings["dim"].AsColor(), size, size.x / pixels.width};
    return Paint(pixels, [&](Vector2 uv) {
        const Vector2 point = Scale(uv - Vector2(0.5f, 0.5f), size);
        // An edge keeps 0.55 of the light, and about 0.98 at kShadeWidth from it; in a corner both
        // shades multiply.
        const auto shade = [](float toEdge) { return 1 - 0.45f * std::exp(-3 * toEdge / kShadeWidth); };
        return Shaded(cloth.ColorAt(point),
                      shade(size.x / 2 - std::abs(point.x)) * shade(size.y / 2 - std::abs(point.y)));
    });
}

} // namespace art
