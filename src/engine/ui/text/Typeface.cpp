#include "engine/ui/text/Typeface.h"

#include "engine/core/Data.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

FT_Pos ToSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

int NextTypefaceId() {
    static std::atomic<int> last = 0;
    return ++last;
}

/// Runs a FreeType call that replaces the glyph when it succeeds and leaves it alone when it fails.
template <class Conversion>
bool Convert(OwnedGlyph& glyph, Conversion conversion) {
    FT_Glyph raw = glyph.release();
    const FT_Error error = conversion(&raw);
    glyph.reset(raw);
    return error == 0;
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& source) {
    GlyphBitmap bitmap{source.left, source.top, int(source.bitmap.width), int(source.bitmap.rows), {}};
    for (int row = 0; row < bitmap.height; ++row) {
        const unsigned char* first = source.bitmap.buffer + std::ptrdiff_t(row) * source.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

} // namespace

// A library for each face, because packs may be decoded on any thread.
struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    ~Handles() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Typeface::Typeface(Bytes file)
    : m_id(NextTypefaceId()), m_file(std::move(file)), m_handles(std::make_unique<Handles>()) {
    Handles& h = *m_handles;
    if (FT_Init_FreeType(&h.library) || FT_Stroker_New(h.library, &h.stroker) ||
        FT_New_Memory_Face(h.library, m_file.data(), FT_Long(m_file.size()), 0, &h.face) || !FT_IS_SCALABLE(h.face) ||
        h.face->units_per_EM == 0)
        throw DataError("not a scalable font file");
}

Typeface::~Typeface() = default;

float Typeface::Ascent() const {
    return float(m_handles->face->ascender) / m_handles->face->units_per_EM;
}

float Typeface::Descent() const {
    return -float(m_handles->face->descender) / m_handles->face->units_per_EM;
}

unsigned Typeface::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(m_handles->face, character);
}

float Typeface::Advance(unsigned glyph) const {
    const auto [entry, added] = m_advances.try_emplace(glyph, 0.0f);
    FT_Fixed units = 0;
    if (added && FT_Get_Advance(m_handles->face, glyph, FT_LOAD_NO_SCALE, &units) == 0)
        entry->second = float(units) / m_handles->face->units_per_EM;
    return entry->second;
}

GlyphBitmap Typeface::Render(unsigned glyph, const GlyphStyle& style) const {
    const Handles& h = *m_handles;
    FT_Glyph loaded = nullptr;
    // Light hinting moves points vertically only: sharp horizontals, and the spacing stays as laid out.
    if (FT_Set_Char_Size(h.face, 0, ToSixtyFourths(style.size), 0, 0) ||
        FT_Load_Glyph(h.face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) ||
        h.face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};
    FT_Outline_Translate(&h.face->glyph->outline, ToSixtyFourths(style.shift), 0);
    if (FT_Get_Glyph(h.face->glyph, &loaded))
        return {};

    OwnedGlyph shape(loaded, &FT_Done_Glyph);
    if (style.outline > 0) {
        FT_Stroker_Set(h.stroker, ToSixtyFourths(style.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        Convert(shape, [&](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, h.stroker, false, true); });
    }
    if (!Convert(shape, [](FT_Glyph* raw) { return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, nullptr, true); }))
        return {};
    return CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape.get()));
}

} // namespace engine
