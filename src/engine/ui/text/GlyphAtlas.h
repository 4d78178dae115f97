#pragma once

#include "engine/scene/World.h"
#include "engine/ui/text/Typeface.h"

#include <array>

namespace engine {

class Texture;

/// Renders glyphs on demand into one texture for all fonts and sizes. When that is full it starts another; the old
/// one lasts for as long as a mesh uses it.
class GlyphAtlas : public Service {
public:
    /// The largest em that is rendered; callers stretch it for larger text.
    static constexpr float kLargestSizePixels = 320;

    struct Entry {
        /// Relative to the pen; empty for a glyph without ink.
        Rect pixels;
        Rect uv;
        std::shared_ptr<Texture> texture;
    };

    /// The style is rounded to quarters of a pixel.
    Entry Find(const Typeface& typeface, unsigned glyph, const GlyphStyle& style);

private:
    Entry Store(const GlyphBitmap& bitmap);
    void StartPage();

    std::map<std::array<int, 5>, Entry> m_entries;
    std::shared_ptr<Texture> m_page;
    int m_shelfTop = 0;
    int m_shelfHeight = 0;
    int m_shelfUsed = 0;
};

} // namespace engine
