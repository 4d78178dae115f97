#include "tools/art/table/Surfaces.h"

#include <algorithm>
#include <array>

namespace art {
namespace {

float LampHighlight(Vector3 normal, float tilt, float sharpness) {
    return std::pow(Clamp01(Dot(normal, Vector3(kTowardsLamp * tilt, 1).Normalized())), sharpness);
}

} // namespace

float RoundedEdge(float inside, float width) {
    const float fromCrest = 1 - Clamp01(inside / width);
    return std::sqrt(1 - fromCrest * fromCrest);
}

Color Timber(Color light, Color dark, Vector2 point, unsigned seed) {
    const float across = point.y + 0.016f * FractalNoise({point.x * 3.2f, point.y * 14}, 3, seed);
    const float rings = FractalNoise({point.x * 1.3f, across * 120}, 3, seed + 7);
    const float pores = Noise({point.x * 38, across * 520}, seed + 11);
    const float figure = Noise({point.x * 4.5f, point.y * 11}, seed + 13);
    return Mix(dark, light, Clamp01(0.52f + 0.5f * rings + 0.15f * pores + 0.16f * figure));
}

Color Varnished(Color color, Vector3 normal, float gloss) {
    const float diffuse = 0.05f + 0.95f * normal.z + 0.5f * Dot(normal.XY(), kTowardsLamp);
    const float sheen = 0.5f * LampHighlight(normal, 0.55f, 22) + 0.2f * LampHighlight(normal, -0.62f, 24);
    return Mix(Shaded(color, std::max(diffuse, 0.25f)), Color::Hex(0xffdfbd), gloss * sheen);
}

Color Polished(Color tint, Vector3 normal) {
    // The room as the metal sees it, from the side away from the lamp to the lamp: sharp steps make it look polished.
    constexpr std::array kRoom{0.4f, 0.62f, 1.02f, 0.8f, 0.42f, 0.56f, 0.88f, 1.0f, 1.18f, 0.95f, 0.6f};
    const float place = Clamp01(0.5f + 0.62f * Dot(normal.XY(), kTowardsLamp)) * (kRoom.size() - 1);
    const std::size_t band = std::min(static_cast<std::size_t>(place), kRoom.size() - 2);
    const float light = Mix(kRoom[band], kRoom[band + 1], SmoothStep(0, 1, place - band)) * Mix(0.4f, 1.05f, normal.z);
    // In the shade, light has bounced more often and taken more of the metal's colour.
    const Color metal = Shaded(Mix(tint * tint, tint, Clamp01(light)), light);
    return Mix(metal, Color::White(), 0.7f * LampHighlight(normal, 0.45f, 60));
}

} // namespace art
