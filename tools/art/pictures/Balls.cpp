#include "tools/art/pictures/Balls.h"

#include "tools/art/meshes/Shapes.h"
#include "tools/packer/sprites/Svg.h"

#include <fmt/core.h>

#include <algorithm>

namespace art {
namespace {

constexpr PixelSize kBallPaintSize{512, 256};
constexpr PixelSize kShadowSize{96, 96};
constexpr Color kIvory = Color::Hex(0xfbf6e6);

// In radians on the ball. The badge is larger than a real one, to be read on a ball 25 pixels wide.
constexpr float kBadgeRadius = 31 * kDegToRad;
constexpr float kStripeHalfWidth = 37 * kDegToRad;
constexpr float kSpotRadius = 7.5f * kDegToRad;
constexpr float kTexel = kPi / kBallPaintSize.height;

/// The ivory disc with its number. 6 and 9 are underlined, as they lie any way up.
Bitmap DrawBadge(int number) {
    const bool wide = number >= 10, underlined = number == 6 || number == 9;
    const int fontSize = wide ? 70 : underlined ? 76 : 88;
    const float baseline = 50 + 0.364f * static_cast<float>(fontSize) - (underlined ? 6.0f : 0.0f);
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><g fill="#0b0b10">)"
                    R"(<text x="{}" y="{}" font-family="Inter" font-weight="700" font-size="{}" letter-spacing="{}" )"
                    R"(text-anchor="middle">{}</text>{}</g></svg>)",
                    wide ? 49 : 50, baseline, fontSize, wide ? -3 : 0, number,
                    underlined ? R"(<rect x="33" y="79" width="34" height="7" rx="3"/>)" : "");
    return Bitmap::Decode(packer::RasteriseSvg(svg, 1.25f));
}

/// The badge is projected straight onto both ends of the z axis, so it looks undistorted from the front.
Color BadgeAt(const Bitmap& digits, Vector3 direction) {
    const float coverage = Coverage(std::acos(Clamp01(std::abs(direction.z))) - kBadgeRadius, kTexel);
    const Vector2 seen(direction.z < 0 ? direction.x : -direction.x, direction.y);
    const Vector2 uv = Vector2(0.5f, 0.5f) + seen / (2 * std::sin(kBadgeRadius));
    return Over(Sample(digits, uv), kIvory).WithAlpha(coverage);
}

float SpotCoverage(Vector3 direction) {
    const float nearestAxis = std::max({std::abs(direction.x), std::abs(direction.y), std::abs(direction.z)});
    return Coverage(std::acos(Clamp01(nearestAxis)) - kSpotRadius, kTexel);
}

} // namespace

Bitmap GenerateBallPaint(const Data& settings) {
    settings.AllowOnly({"color", "number", "striped", "spots"});
    const Color color = settings["color"].AsColor();
    const bool striped = settings.Get("striped", false).AsBool();
    const Color spots = settings.Get("spots", "#00000000").AsColor();
    const int number = settings.Get("number", 0).AsInt();
    const Bitmap digits = number > 0 ? DrawBadge(number) : Bitmap();

    return Paint(kBallPaintSize, [&](Vector2 uv) {
        const Vector3 direction = SphereDirection(uv);
        const float latitude = std::abs(uv.y - 0.5f) * kPi;
        Color paint = striped ? Mix(kIvory, color, Coverage(latitude - kStripeHalfWidth, kTexel)) : color;
        paint = Over(spots.WithAlpha(spots.a * SpotCoverage(direction)), paint);
        return number > 0 ? Over(BadgeAt(digits, direction), paint) : paint;
    });
}

Bitmap GenerateBallShadow(const Data& settings) {
    settings.AllowOnly({"reach", "offset"});
    const float reach = settings["reach"].AsFloat();
    const Vector2 offset = settings["offset"].AsVector2();
    return Paint(kShadowSize, [&](Vector2 uv) {
        const Vector2 point = (uv - Vector2(0.5f, 0.5f)) * (2 * reach);
        const float lamp = 0.52f * SmoothStep(1.38f, 0.62f, Distance(point, offset));
        // The share of the room's light that a sphere keeps from the plane it rests on.
        const float room =
            0.85f * std::pow(1 + point.SqrLength(), -1.5f) * SmoothStep(reach, reach / 2, point.Length());
        return Color::Hex(0x02060c, 1 - (1 - lamp) * (1 - room));
    });
}

} // namespace art
