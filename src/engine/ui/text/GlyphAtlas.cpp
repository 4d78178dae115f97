/*
 * Keeps rendered glyphs in a texture page, packed from left to right on shelves that follow one
 * another down the page. Find rounds the style and looks for a known entry; on a miss it renders
 * the glyph and Store gives it a place. A new page empties the map too, so the map refers to the
 * current page only, while entries handed out earlier hold on to their old texture.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Clear pixels round each glyph, so that its edge stays smooth when it is scaled or turned.
constexpr int kGlyphMargin = 1;
// White even where clear, so that filtering at an edge does not mix in a dark tint.
constexpr Color32 kNoInk{255, 255, 255, 0};

/// Blending in display space thins light strokes on a dark ground; this gives their weight back.
std::uint8_t Strengthen(int coverage) {
    // Middle values gain most: 128 becomes 143, while 0 and 255 stay as they are.
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / (255 * 4));
}

Bitmap WithMargin(const GlyphBitmap& glyph) {
    Bitmap pixels(glyph.width + 2 * kGlyphMargin, glyph.height + 2 * kGlyphMargin, kNoInk);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x)
            pixels.At(x + kGlyphMargin, y + kGlyphMargin).a = Strengthen(glyph.coverage[y * glyph.width + x]);
    }
    return pixels;
}

} // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const Typeface& typeface, unsigned glyph, const GlyphStyle& style) {
    const auto quarters = [](float pixels) { return int(std::lround(pixels * 4)); };
    // Sizes 12.1 and 12 both become 48 quarters and share an entry. Rendering uses the rounded
    // values too, so the entry does not depend on who asked first.
    const int size = quarters(style.size), shift = quarters(style.shift), outline = quarters(style.outline);
    const std::array key{typeface.Id(), int(glyph), size, shift, outline};
    if (const auto known = m_entries.find(key); known != m_entries.end())
        return known->second;
    const Entry entry = Store(typeface.Render(glyph, {float(size) / 4, float(shift) / 4, float(outline) / 4}));
    return m_entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    if (!m_page)
        StartPage();
    const int width = bitmap.width + 2 * kGlyphMargin, height = bitmap.height + 2 * kGlyphMargin;
    // A glyph without ink or too large for a page gets empty rectangles, but still a texture.
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSide)
        return {{}, {}, m_page};

    if (m_shelfUsed + width > kPageSide) {
        m_shelfTop += std::exchange(m_shelfHeight, 0);
        m_shelfUsed = 0;
    }
    // Tested after the shelf may have moved down. A new page resets the position to its first
    // corner.
    if (m_shelfTop + height > kPageSide)
        StartPage();
    m_page->Write(WithMargin(bitmap), m_shelfUsed, m_shelfTop);

    const Vector2 size{float(width), float(height)};
    // The lower left corner: top 10 and a bitmap height of 12 give 10 + 1 - 14 = -3, margin
    // included.
    const Vector2 fromPen(float(bitmap.left - kGlyphMargin), float(bitmap.top + kGlyphMargin - height));
    // Shelves count from the top but uv from the bottom: a height of 20 on the first shelf starts
    // at 1004.
    const Vector2 onPage(float(m_shelfUsed), float(kPageSide - m_shelfTop - height));
    m_shelfUsed += width;
    m_shelfHeight = std::max(m_shelfHeight, height);
    return {{fromPen, size}, {onPage / kPageSide, size / kPageSide}, m_page};
}

void GlyphAtlas::StartPage() {
    m_page = std::make_shared<Texture>(Bitmap(kPageSide, kPageSide, kNoInk));
    m_entries.clear();
    m_shelfTop = m_shelfHeight = m_shelfUsed = 0;
}

} // namespace engine
