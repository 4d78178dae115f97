/*
 * Builds sprites from asset records and works out their texture coordinates. Decode gets the
 * texture first, because the default rectangle and the checks need its size, then checks
 * rectangle, scale and border in turn, and throws DataError on the first that does not fit.
 */
#include "engine/render/Sprite.h"

namespace engine {
namespace {

std::shared_ptr<Texture> TextureOf(const AssetRecord& record, AssetResolver& resolver) {
    if (const Data* name = record.data.Find("texture"))
        return resolver.Require<Texture>(name->AsText());
    auto texture = std::make_shared<Texture>(record.blob, TextureOptions::FromData(record.data));
    // Texture logs its name when its image proves damaged, so the message points to this sprite.
    texture->SetName(record.name);
    return texture;
}

SpriteBorder ReadBorder(const Data& data, Rect pixels) {
    // AsRect serves only to read four numbers: its x, y, width and height hold left, bottom, right
    // and top here.
    const Rect sides = data.AsRect();
    const SpriteBorder border{sides.x, sides.y, sides.width, sides.height};
    // Opposite margins may meet but not overlap: in a sprite 10 pixels wide, 4 and 6 pass, while 4
    // and 7 throw.
    if (border.left < 0 || border.bottom < 0 || border.right < 0 || border.top < 0 ||
        border.left + border.right > pixels.width || border.bottom + border.top > pixels.height)
        throw DataError("the border does not fit the sprite");
    return border;
}

} // namespace

// The pointer is copied, not moved, since another argument of the same call still reads the
// texture's size.
Sprite::Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit)
    : Sprite(texture, {{}, texture->Size()}, {0.5f, 0.5f}, pixelsPerUnit) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixels, Vector2 pivot, float pixelsPerUnit, SpriteBorder border)
    : m_texture(std::move(texture)), m_pixels(pixels), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit),
      m_border(border) {}

std::shared_ptr<Sprite> Sprite::Decode(const AssetRecord& record, AssetResolver& resolver) {
    const Data& data = record.data;
    data.AllowOnly({"texture", "rect", "pivot", "pixelsPerUnit", "border", "mipmaps", "repeat"});
    const std::shared_ptr<Texture> texture = TextureOf(record, resolver);

    const Rect pixels = data.Find("rect") ? data["rect"].AsRect() : Rect({}, texture->Size());
    if (pixels.x < 0 || pixels.y < 0 || pixels.width <= 0 || pixels.height <= 0 || pixels.Max().x > texture->Size().x ||
        pixels.Max().y > texture->Size().y)
        throw DataError("the rectangle does not lie in the texture");
    const float pixelsPerUnit = data.Get("pixelsPerUnit", 1).AsFloat();
    // Size divides by this.
    if (pixelsPerUnit <= 0)
        throw DataError("pixelsPerUnit must be above 0");
    return std::make_shared<Sprite>(texture, pixels, data.Get("pivot", 0.5).AsVector2(), pixelsPerUnit,
                                    data.Find("border") ? ReadBorder(data["border"], pixels) : SpriteBorder{});
}

Rect Sprite::UvRect() const {
    // In a texture 256 pixels wide, a rectangle at x = 32 with width 64 gives u = 0.125 and width
    // 0.25.
    const Vector2 texel(1 / m_texture->Size().x, 1 / m_texture->Size().y);
    return {Scale(m_pixels.Min(), texel), Scale(m_pixels.Size(), texel)};
}

} // namespace engine
