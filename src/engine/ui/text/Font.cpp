/*
 * Loads a font from outlines or from a picture strip, and looks up glyphs, kerning and line
 * measures in it. Decode tells the two kinds apart by the "strip" key and fills either the
 * typeface or the cells. Fallbacks form a chain that FindGlyph follows until a font has the
 * character, while kerning, ascent and descent come from the first font alone. A glyph holds raw
 * pointers into the font that supplied it, so that font must outlive it.
 */
#include "engine/ui/text/Font.h"

#include "engine/packs/BuiltIn.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/Typeface.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

/// Where the baseline of a picture font lies, so that a fallback's digits are level with its own.
constexpr float kPictureDescent = 0.14f;
// In ems, for a space that no font in the chain has.
constexpr float kPictureBlankAdvance = 0.3f;

std::uint64_t PairKey(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so the pair AV has another key than VA.
    return std::uint64_t(left) << 32 | right;
}

bool IsInvisible(char32_t character) {
    // Zero-width spaces, joiners and direction marks, the emoji variation selector and the byte
    // order mark.
    const bool zeroWidth = (character >= 0x200B && character <= 0x200F) || character == 0xFE0F || character == 0xFEFF;
    return character < U' ' || zeroWidth;
}

} // namespace

std::shared_ptr<Font> Font::Decode(const AssetRecord& record, AssetResolver& assets) {
    const Data data = record.data.IsNull() ? Data::Object() : record.data;
    auto font = std::make_shared<Font>();
    if (data.Find("strip")) {
        data.AllowOnly({"strip", "characters", "advance", "advances", "fallback"});
        font->ReadStrip(data, assets);
    } else {
        data.AllowOnly({"kerning", "fallback"});
        font->m_typeface = std::make_shared<Typeface>(record.blob);
        if (const Data* kerning = data.Find("kerning"))
            font->ReadKerning(*kerning);
    }
    if (const Data* fallback = data.Find("fallback"))
        font->m_fallback = assets.Require<Font>(fallback->AsText());
    return font;
}

std::shared_ptr<Font> Font::Default() {
    if (auto font = BuiltIn::Load<Font>("kit/regular"))
        return font;
    throw DataError("the built-in resources lack the default font");
}

Font::Glyph Font::FindGlyph(char32_t character) const {
    // Must come before the test for invisible characters: a tab is a control character and would
    // end up with no width.
    if (character == U'\t')
        character = U' ';
    if (IsInvisible(character))
        return {};
    for (const Font* font = this; font; font = font->m_fallback.get()) {
        if (const std::optional<Glyph> glyph = font->FindOwnGlyph(character))
            return *glyph;
    }
    // Index 0 is the "missing" glyph of TrueType and OpenType files. It is taken from this font,
    // not from a fallback.
    if (m_typeface)
        return {.typeface = m_typeface.get(), .advance = m_typeface->Advance(0)};
    return {.advance = character == U' ' ? kPictureBlankAdvance : 0};
}

float Font::Kerning(char32_t left, char32_t right) const {
    const auto pair = m_kerning.find(PairKey(left, right));
    return pair == m_kerning.end() ? 0 : pair->second;
}

float Font::Ascent() const {
    // 1 - 0.14 = 0.86, so that ascent and descent add up to the one em of a cell.
    return m_typeface ? m_typeface->Ascent() : 1 - kPictureDescent;
}

float Font::Descent() const {
    return m_typeface ? m_typeface->Descent() : kPictureDescent;
}

void Font::ReadKerning(const Data& triples) {
    const std::vector<Data>& items = triples.Items();
    if (items.size() % 3 != 0)
        throw DataError("kerning: expected triples");
    // For example, 65, 86, -0.08 moves a V closer to an A before it by 0.08 em. A repeated pair
    // keeps its last value.
    for (std::size_t i = 0; i < items.size(); i += 3)
        m_kerning[PairKey(items[i].AsInt(), items[i + 1].AsInt())] = items[i + 2].AsFloat();
}

void Font::ReadStrip(const Data& data, AssetResolver& assets) {
    const auto strip = assets.Require<Sprite>(data["strip"].AsText());
    const std::u32string characters = DecodeUtf8(data["characters"].AsText());
    if (characters.empty())
        throw DataError("characters: expected at least one");
    const Data advance = data.Get("advance", 1);
    const Data advances = data.Get("advances", Data::Object());

    Rect cell = strip->PixelRect();
    // A strip 200 pixels wide with 10 characters gives cells of 20 pixels.
    cell.width /= float(characters.size());
    for (const char32_t character : characters) {
        const float fraction = advances.Get(EncodeUtf8({&character, 1}), advance).AsFloat();
        // The cell's height is one em, so the advance is divided by it: a cell of 20 by 40 pixels
        // with fraction 0.9 advances 0.45 em.
        m_cells[character] = {std::make_shared<Sprite>(strip->GetTexture(), cell), fraction * cell.width / cell.height};
        cell.x += cell.width;
    }
}

std::optional<Font::Glyph> Font::FindOwnGlyph(char32_t character) const {
    if (const auto cell = m_cells.find(character); cell != m_cells.end())
        return Glyph{.sprite = cell->second.sprite.get(), .advance = cell->second.advance};
    // Index 0 means that the typeface lacks the character, so the search moves on to the fallback.
    if (const unsigned index = m_typeface ? m_typeface->GlyphIndex(character) : 0)
        return Glyph{.typeface = m_typeface.get(), .index = index, .advance = m_typeface->Advance(index)};
    return std::nullopt;
}

} // namespace engine
