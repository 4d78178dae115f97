#pragma once

#include "engine/scene/Asset.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

class Sprite;
class Typeface;

/// The shapes and measures of characters. All measures are in ems: fractions of the font size.
///
/// Record "font", from outlines: the blob is a TrueType or OpenType file; data {"fallback": FONT, "kerning":
/// [left, right, ems, ...]}, both optional, with characters as numbers.
/// Record "font", from a picture: data {"strip": SPRITE, "characters": "0123456789", "advance": 0.9, "advances":
/// {"1": 0.6}, "fallback": FONT}. The strip is cut into equal cells, one em high; the optional advances are fractions
/// of a cell's width.
class Font : public Asset {
public:
    /// Has a typeface, a sprite, or no ink at all.
    struct Glyph {
        const Typeface* typeface = nullptr;
        unsigned index = 0;
        const Sprite* sprite = nullptr;
        float advance = 0;
    };

    static std::shared_ptr<Font> Decode(const AssetRecord& record, AssetResolver& assets);
    /// The built-in "kit/regular". Throws DataError when that is missing.
    static std::shared_ptr<Font> Default();

    /// From this font or its fallbacks; else the "missing" box, or nothing in a picture font.
    Glyph FindGlyph(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right) const;
    float Ascent() const;
    float Descent() const;

private:
    struct Cell {
        std::shared_ptr<Sprite> sprite;
        float advance = 0;
    };

    void ReadKerning(const Data& triples);
    void ReadStrip(const Data& data, AssetResolver& assets);
    std::optional<Glyph> FindOwnGlyph(char32_t character) const;

    std::shared_ptr<Typeface> m_typeface;
    std::unordered_map<std::uint64_t, float> m_kerning;
    std::unordered_map<char32_t, Cell> m_cells;
    std::shared_ptr<Font> m_fallback;
};

} // namespace engine
