/*
 * Turns picture sources into asset records, with settings in the data and the encoded image in the
 * blob. Drawings are rasterised at a scale of pixels to a design unit, and lengths in the settings
 * are converted along with them. A drawn sprite can yield further records, one for each entry of
 * its "sizes"; images that are already pixels are passed on unchanged.
 */
#include "tools/packer/sprites/PictureImporters.h"

#include "tools/packer/sprites/Svg.h"

#include <cmath>

namespace packer {
namespace {

constexpr double kSpriteScale = 2;

// Absent keys stay absent. PlaceSpritesOnPages looks only at whether "mipmaps" or "repeat" is
// there, so a default written here would keep sprites off the shared pages.
Data CopyOf(const Data& settings, std::initializer_list<std::string_view> keys) {
    Data copy = Data::Object();
    for (const std::string_view key : keys)
        if (const Data* value = settings.Find(key))
            copy.Set(key, *value);
    return copy;
}

/// [left, bottom, right, top] in pixels, from one number, [sides, ends] or all four.
Data BorderInPixels(const Data& border, double scale) {
    const std::vector<Data> given = border.IsNumber() ? std::vector{border} : border.Items();
    // Tests for an empty list first, as the remainder would divide by zero.
    if (given.empty() || 4 % given.size() != 0)
        throw DataError("expected one, two or four numbers");
    std::vector<Data> sides;
    for (std::size_t side = 0; side < 4; ++side)
        sides.emplace_back(given[side % given.size()].AsDouble() * scale);
    return Data::Array(std::move(sides));
}

/// `scale` is pixels to a design unit; `zoom` is how much larger than drawn this sprite is.
Data SpriteFields(const Data& settings, double scale, double zoom) {
    Data fields = CopyOf(settings, {"pivot", "mipmaps", "repeat"});
    // Leaves zoom out, so an enlarged sprite covers more units, while its border grows with the
    // picture: 5 at scale 2 and zoom 3 becomes 30 pixels.
    fields.Set("pixelsPerUnit", settings.Get("pixelsPerUnit", 1).AsDouble() * scale);
    if (const Data* border = settings.Find("border"))
        fields.Set("border", engine::Within("border", [&] { return BorderInPixels(*border, scale * zoom); }));
    return fields;
}

/// A width alone keeps the proportions of `drawn`.
engine::PixelSize SizeInPixels(const Data& size, engine::PixelSize drawn, double scale) {
    const engine::Vector2 units = size.AsVector2();
    // Only the ratio of `drawn` counts: for 200 by 100, a width of 50 gives a height of 25, or 100
    // by 50 pixels at scale 2.
    const double height = size.IsNumber() ? units.x * drawn.height / drawn.width : units.y;
    return {static_cast<int>(std::lround(units.x * scale)), static_cast<int>(std::lround(height * scale))};
}

} // namespace

void ImportSvgSprite(const Source& source, std::vector<AssetRecord>& out) {
    const Data& settings = source.json;
    settings.AllowOnly({"border", "pivot", "scale", "pixelsPerUnit", "sizes", "mipmaps", "repeat"});
    const std::string_view svg = engine::AsText(source.bytes);
    const double scale = settings.Get("scale", kSpriteScale).AsDouble();
    out.push_back(
        {source.name, "sprite", SpriteFields(settings, scale, 1), RasteriseSvg(svg, static_cast<float>(scale))});

    // Must come before the loop, while the last record is still the sprite at its drawn size.
    const engine::PixelSize drawn = engine::Bitmap::Inspect(out.back().blob);
    // "ui/Panel" gives "ui/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = source.name.substr(0, source.name.rfind('/') + 1);
    const Data sizes = settings.Get("sizes", Data::Object());
    for (const auto& [name, size] : sizes.Members()) {
        const engine::PixelSize pixels = SizeInPixels(size, drawn, scale);
        // Taken from the width alone: 192 pixels against 64 drawn is a zoom of 3.
        const double zoom = static_cast<double>(pixels.width) / drawn.width;
        out.push_back({folder + name, "sprite", SpriteFields(settings, scale, zoom), RasteriseSvg(svg, pixels)});
    }
}

void ImportImageSprite(const Source& source, std::vector<AssetRecord>& out) {
    // The result is dropped: decoding here only makes a broken image fail at import.
    engine::Bitmap::Decode(source.bytes);
    out.push_back({source.name, "sprite", Data::Object(), source.bytes});
}

// Unlike a sprite, a texture defaults to one pixel per unit.
void ImportSvgTexture(const Source& source, std::vector<AssetRecord>& out) {
    source.json.AllowOnly({"scale", "mipmaps", "repeat"});
    out.push_back({source.name, "texture", CopyOf(source.json, {"mipmaps", "repeat"}),
                   RasteriseSvg(engine::AsText(source.bytes), source.json.Get("scale", 1).AsFloat())});
}

} // namespace packer
