#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// The margins of a nine-slice picture that keep their size when it is stretched.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    constexpr bool operator==(const SpriteBorder&) const = default;
};

/// A rectangle of a texture.
///
/// Record "sprite": data {"texture": NAME, "rect": [x, y, width, height], "pivot": [x, y], "pixelsPerUnit": 1,
/// "border": [left, bottom, right, top]}. Rectangle and border are in pixels, from the texture's bottom-left corner.
/// All are optional; without "texture" the blob is the sprite's own image file, and "mipmaps" and "repeat" apply.
class Sprite : public Asset {
public:
    /// The whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit = 1);
    Sprite(std::shared_ptr<Texture> texture, Rect pixels, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 1,
           SpriteBorder border = {});

    static std::shared_ptr<Sprite> Decode(const AssetRecord& record, AssetResolver& resolver);

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    Rect PixelRect() const { return m_pixels; }
    /// The same rectangle in texture coordinates.
    Rect UvRect() const;
    /// As fractions of the size.
    Vector2 Pivot() const { return m_pivot; }
    /// 2 for interface art that is rasterised at twice its design size.
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// In pixels.
    SpriteBorder Border() const { return m_border; }
    bool HasBorder() const { return m_border != SpriteBorder{}; }

    /// The native size in units.
    Vector2 Size() const { return m_pixels.Size() / m_pixelsPerUnit; }
    /// The native rectangle in units, with the pivot at the origin.
    Rect Bounds() const { return {-Scale(Size(), m_pivot), Size()}; }

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_pixels;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    SpriteBorder m_border;
};

} // namespace engine
