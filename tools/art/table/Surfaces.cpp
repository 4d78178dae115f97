#include "tools/art/table/Surfaces.h"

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
    const float diffuse = 0.28f + 0.72f * normal.z + 0.5f * Dot(normal.XY(), kTowardsLamp);
    const float sheen = 0.34f * LampHighlight(normal, 0.62f, 26) + 0.08f * LampHighlight(normal, -0.7f, 16);
    return Mix(Shaded(color, std::max(diffuse, 0.25f)), Color::Hex(0xfff0dc), gloss * sheen);
}

Color Polished(Color tint, Vector3 normal) {
    const float towards = Dot(normal.XY(), kTowardsLamp);
    const float room = 0.2f + 0.42f * normal.z * normal.z + 0.42f * SmoothStep(-0.2f, 0.25f, towards) - 0.16f;
    const Color metal = Shaded(tint, room + 0.42f * LampHighlight(normal, -0.85f, 18));
    return Mix(metal, Color::White(), 0.85f * LampHighlight(normal, 0.55f, 22));
}

} // namespace art
