/*
 * Builds the mesh for a sprite or a plain colour. PictureArea first settles the rectangle, then
 * BuildMesh covers it with one quad or with the nine slices of AddSlices. A partial fill other
 * than Grow is cut out of that finished mesh in convex pieces, so the picture is not squeezed.
 * Grow shortens the rectangle beforehand and needs no cutting.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/draw/Clipping.h"

#include <algorithm>

namespace engine {
namespace {

/// The sector between two angles, clockwise from twelve o'clock; at most half a turn wide.
ClipShape Sector(Vector2 centre, float from, float to) {
    // The clockwise tangent at an angle, used as the normal of a half-plane. From 0 to 90 degrees
    // the two normals are (1, 0) and (0, 1), which leave the upper right quarter.
    const auto onwards = [](float degrees) {
        return Vector2(std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad));
    };
    return {{HalfPlane::Through(centre, onwards(from)), HalfPlane::Through(centre, -onwards(to))}};
}

/// The convex pieces of an area that a partial fill shows.
std::vector<ClipShape> FilledParts(const Rect& area, FillMethod method, float amount) {
    // The normal points to the side that stays. One fraction serves both coordinates because the
    // normal ignores the other axis: Right at 0.25 keeps what lies beyond 0.75 of the width.
    const auto side = [&](float fraction, Vector2 normal) {
        return std::vector{ClipShape{{HalfPlane::Through(area.At({fraction, fraction}), normal)}}};
    };
    switch (method) {
    case FillMethod::Left: return side(amount, {-1, 0});
    case FillMethod::Right: return side(1 - amount, {1, 0});
    case FillMethod::Bottom: return side(amount, {0, -1});
    case FillMethod::Top: return side(1 - amount, {0, 1});
    default: break;
    }
    const float sweep = amount * 360;
    const float start = method == FillMethod::Clockwise ? 0 : -sweep;
    // Two half-planes cannot enclose more than half a turn, so the sweep is split: 0.75 clockwise
    // gives 0 to 135 and 135 to 270 degrees.
    return {Sector(area.Center(), start, start + sweep / 2), Sector(area.Center(), start + sweep / 2, start + sweep)};
}

/// The four lines that divide a span into margin, middle and margin.
std::array<float, 4> SliceLines(float start, float length, float before, float after) {
    return {start, start + before, start + length - after, start + length};
}

} // namespace

void Image::SetNativeSize() {
    if (m_sprite)
        GetNode().SetSize(m_sprite->Size());
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", m_sprite);
    fields.Add("fill", m_fill, {"none", "left", "right", "bottom", "top", "clockwise", "counterclockwise", "grow"});
    fields.Add("fillAmount", m_fillAmount);
    fields.Add("borderScale", m_borderScale);
    fields.Add("preserveAspect", m_preserveAspect);
    fields.Add("hollow", m_hollow);
    fields.Add("additive", m_additive);
}

void Image::OnCreate() {
    const std::optional<Anchors>& anchors = GetNode().GetAnchors();
    const bool stretches = anchors && anchors->min != anchors->max;
    if (!stretches && GetNode().Size() == Vector2())
        SetNativeSize();
}

void Image::BuildMesh(UIMesh& mesh) {
    const Sprite* sprite = m_override ? m_override.get() : m_sprite.get();
    const Rect area = PictureArea(sprite);
    const float amount = m_fill == FillMethod::None ? 1 : m_fillAmount;
    // Grow too draws nothing at 0, although PictureArea would still leave it a stub.
    if (area.width <= 0 || area.height <= 0 || amount <= 0)
        return;

    mesh.UseTexture(sprite ? sprite->GetTexture() : nullptr, m_additive);
    if (sprite && sprite->HasBorder())
        AddSlices(mesh, *sprite, area);
    else
        mesh.AddRect(area, sprite ? sprite->UvRect() : Rect(), GetColor());

    if (amount < 1 && m_fill != FillMethod::Grow) {
        const UIMesh whole = std::exchange(mesh, {});
        for (const ClipShape& part : FilledParts(area, m_fill, amount))
            AppendClipped(mesh, whole, part);
    }
}

Rect Image::PictureArea(const Sprite* sprite) const {
    Rect area = GetNode().LocalRect();
    if (sprite && m_preserveAspect) {
        const Vector2 native = sprite->Size();
        const Vector2 size = native * std::min(area.width / native.x, area.height / native.y);
        // Keeps the pivot at the local origin: a 200 x 100 sprite in a 100 x 100 square becomes
        // 100 x 50 and starts at (-50, -25) for a centred pivot.
        area = {-Scale(size, GetNode().Pivot()), size};
    }
    // Starts from a square, so that the ends of a bar have room: 200 x 20 at an amount of 0.5
    // becomes 110 wide.
    if (m_fill == FillMethod::Grow)
        area.width = Lerp(std::min(area.height, area.width), area.width, m_fillAmount);
    return area;
}

// Where a scale of 1 is asked for, borders of 20 and 20 on an area 30 wide are held to 0.75. The
// margins of 15 then meet, and the middle, left without width, is skipped.
void Image::AddSlices(UIMesh& mesh, const Sprite& sprite, const Rect& area) const {
    const SpriteBorder border = sprite.Border();
    // Borders that do not fit shrink alike on both axes, which keeps round corners round.
    const float scale =
        std::min({m_borderScale / sprite.PixelsPerUnit(), area.width / std::max(border.left + border.right, 1.0f),
                  area.height / std::max(border.bottom + border.top, 1.0f)});
    const auto x = SliceLines(area.x, area.width, border.left * scale, border.right * scale);
    const auto y = SliceLines(area.y, area.height, border.bottom * scale, border.top * scale);

    const Rect uv = sprite.UvRect();
    // One sprite pixel in texture coordinates. The borders are not scaled here, since the same
    // part of the sprite is shown however small its margins are drawn.
    const Vector2 texel(uv.width / sprite.PixelRect().width, uv.height / sprite.PixelRect().height);
    const auto u = SliceLines(uv.x, uv.width, border.left * texel.x, border.right * texel.x);
    const auto v = SliceLines(uv.y, uv.height, border.bottom * texel.y, border.top * texel.y);

    const auto cell = [](const auto& across, const auto& up, int column, int row) {
        return Rect(across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]);
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice = cell(x, y, column, row);
            if (slice.width > 0 && slice.height > 0 && !(m_hollow && row == 1 && column == 1))
                mesh.AddRect(slice, cell(u, v, column, row), GetColor());
        }
    }
}

} // namespace engine
