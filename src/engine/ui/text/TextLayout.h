#pragma once

#include "engine/ui/text/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct TextLayoutOptions {
    float fontSize = 24;
    /// Lines are broken to stay within this width; 0 breaks only at line feeds.
    float wrapWidth = 0;
    /// A factor on the font's line height.
    float lineSpacing = 1;
    /// Extra units between characters.
    float letterSpacing = 0;
    /// Whether `<color=#RRGGBB[AA]>` and `</color>` are tags.
    bool richText = false;
};

/// Characters broken into lines, each of which starts at x = 0.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        Font::Glyph glyph;
        /// Set inside a colour tag.
        std::optional<Color> color;
        int line = 0;
        float x = 0;
        float advance = 0;
    };

    /// Blanks and line feeds included, tags not.
    std::vector<Character> characters;
    /// Without the blanks at which a line was wrapped.
    std::vector<float> lineWidths;
    Vector2 size;
    float fontSize = 0;
    /// From one baseline to the next.
    float linePitch = 0;
    /// A word was wider than the wrap width and had to be split.
    bool splitWord = false;
};

TextLayout LayOutText(std::string_view text, const Font& font, const TextLayoutOptions& options);

} // namespace engine
