#include "engine/ui/text/TextMesher.h"

#include "engine/render/Sprite.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kCapitalHeightEms = 0.73f;
/// Up to this size a glyph is rendered at quarter-pixel offsets, for even spacing; beyond, whole pixels will do.
constexpr float kFinePlacementPixels = 48;

void ShadeFromBaseline(UIQuad& quad, Color atBaseline, float baseline, float fontSize) {
    for (UIVertex& corner : quad) {
        const Color top = corner.color;
        const float height = (corner.position.y - baseline) / (kCapitalHeightEms * fontSize);
        corner.color = Lerp(atBaseline.WithAlpha(atBaseline.a * top.a), top, height);
    }
}

/// Appends the quads, moved; a given ink replaces their colour and keeps their alpha as a factor.
void AppendLayer(UIMesh& target, const UIMesh& source, std::optional<Color> ink, Vector2 offset) {
    for (const UIMesh::Run& run : source.Runs()) {
        target.UseTexture(run.texture);
        for (UIQuad quad : source.Quads(run)) {
            for (UIVertex& corner : quad) {
                corner.position += offset;
                // Squared, or the layers would show through each other and darken a fading text.
                if (ink)
                    corner.color = ink->WithAlpha(ink->a * corner.color.a * corner.color.a);
            }
            target.AddQuad(quad);
        }
    }
}

} // namespace

void TextMesher::AddCharacters(UIMesh& mesh, const TextLayout& layout, const Font& font, const TextPlacement& placement,
                               Color color, const TextDecoration& decoration) {
    const float size = layout.fontSize;
    if (size <= 0)
        return;
    m_density = std::min(placement.density, GlyphAtlas::kLargestSizePixels / size);
    const Vector2 side = AlignmentPoint(placement.alignment);
    const Vector2 anchor = placement.area.At(side);
    const float firstBaseline = anchor.y + layout.size.y * (1 - side.y) - font.Ascent() * size;

    for (const TextLayout::Character& character : layout.characters) {
        const Vector2 pen(anchor.x - layout.lineWidths[character.line] * side.x + character.x,
                          firstBaseline - layout.linePitch * float(character.line));
        const Picture picture = PictureOf(character.glyph, pen, font, size, 0);
        if (picture.texture)
            mesh.UseTexture(picture.texture);
        mesh.AddRect(picture.area, picture.uv,
                     character.color ? character.color->WithAlpha(character.color->a * color.a) : color);
        if (decoration.gradient && !character.color)
            ShadeFromBaseline(mesh.Quads().back(), *decoration.gradient, pen.y, size);
        if (decoration.outlineColor)
            m_outlines.push_back({PictureOf(character.glyph, pen, font, size, decoration.outlineWidth), picture.area});
    }
}

void TextMesher::Decorate(UIMesh& mesh, const TextDecoration& decoration) {
    if (!decoration.outlineColor && !decoration.shadowColor)
        return;
    const UIMesh characters = std::exchange(mesh, {});
    const UIMesh outlines = TraceOutlines(characters);
    m_outlines.clear();

    if (decoration.shadowColor) {
        const Vector2 pixels = decoration.shadowOffset * m_density;
        const Vector2 offset = Vector2(std::round(pixels.x), std::round(pixels.y)) / m_density;
        AppendLayer(mesh, decoration.outlineColor ? outlines : characters, decoration.shadowColor, offset);
    }
    AppendLayer(mesh, outlines, decoration.outlineColor, {});
    AppendLayer(mesh, characters, std::nullopt, {});
}

TextMesher::Picture TextMesher::PictureOf(const Font::Glyph& glyph, Vector2 pen, const Font& font, float size,
                                          float outline) const {
    if (glyph.sprite) {
        const Vector2 cell = glyph.sprite->Size() * (size / glyph.sprite->Size().y);
        const Vector2 corner = pen + Vector2((glyph.advance * size - cell.x) / 2, -font.Descent() * size);
        return {{corner, cell}, glyph.sprite->UvRect(), glyph.sprite->GetTexture()};
    }
    if (!glyph.typeface)
        return {{pen, {}}, {}, nullptr};

    const float steps = size * m_density <= kFinePlacementPixels ? 4 : 1;
    const float x = std::round(pen.x * m_density * steps) / steps;
    const Vector2 penPixel(std::floor(x), std::round(pen.y * m_density));
    const GlyphStyle style{size * m_density, x - penPixel.x, outline * m_density};
    const GlyphAtlas::Entry entry = World::Current().Get<GlyphAtlas>().Find(*glyph.typeface, glyph.index, style);
    return {{(penPixel + entry.pixels.Min()) / m_density, entry.pixels.Size() / m_density}, entry.uv, entry.texture};
}

UIMesh TextMesher::TraceOutlines(const UIMesh& characters) const {
    constexpr Vector2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    UIMesh outlines;
    for (std::size_t i = 0; i < std::min(m_outlines.size(), characters.Quads().size()); ++i) {
        const auto& [picture, builtAt] = m_outlines[i];
        if (!picture.texture)
            continue;
        UIQuad quad = characters.Quads()[i];
        for (std::size_t corner = 0; corner < quad.size(); ++corner) {
            quad[corner].position += picture.area.At(kCorners[corner]) - builtAt.At(kCorners[corner]);
            quad[corner].uv = picture.uv.At(kCorners[corner]);
        }
        outlines.UseTexture(picture.texture);
        outlines.AddQuad(quad);
    }
    return outlines;
}

} // namespace engine
