#pragma once

#include "engine/core/Bytes.h"

#include <memory>
#include <unordered_map>

namespace engine {

/// How one glyph is turned into pixels.
struct GlyphStyle {
    /// Pixels to the em.
    float size = 0;
    /// How far right of a whole pixel the pen stands, 0..1.
    float shift = 0;
    /// Pixels by which the shape grows on every side.
    float outline = 0;
};

/// Coverage of one glyph, rows from the top.
struct GlyphBitmap {
    /// The top-left corner relative to the pen, y up.
    int left = 0, top = 0;
    int width = 0, height = 0;
    Bytes coverage;
};

/// A TrueType or OpenType file. Measures are in ems and unhinted, so a layout is the same at every window size.
class Typeface {
public:
    /// Throws DataError when the bytes are not a scalable font.
    explicit Typeface(Bytes file);
    ~Typeface();

    /// Never used again for another typeface.
    int Id() const { return m_id; }
    ByteView File() const { return m_file; }
    float Ascent() const;
    float Descent() const;
    /// 0, the index of the "missing" box, when the file lacks the character.
    unsigned GlyphIndex(char32_t character) const;
    float Advance(unsigned glyph) const;
    /// Empty for a glyph without ink.
    GlyphBitmap Render(unsigned glyph, const GlyphStyle& style) const;

private:
    struct Handles;

    int m_id;
    Bytes m_file;
    std::unique_ptr<Handles> m_handles;
    mutable std::unordered_map<unsigned, float> m_advances;
};

} // namespace engine
