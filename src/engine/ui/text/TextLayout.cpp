/*
 * Turns a string into characters with a line number and a position, and measures the whole block.
 * ReadCharacters strips the colour tags and looks up glyphs, then FillLine places one line at a
 * time and LineWidth measures it. FillLine takes the count of finished widths as its line number,
 * so each width must be pushed before the next line is filled.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/core/Data.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

using Characters = std::vector<TextLayout::Character>;

/// Lets a text fit a rectangle that was sized from its own preferred width.
constexpr float kWrapTolerance = 0.01f;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…,.!?:;)%";
    constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
    // Blanks stay at the end of a line, so a wrapped line does not start with one.
    if (IsBlank(after))
        return false;
    // "well-known" may break after the hyphen, but "-5" stays whole.
    if (IsBlank(before) || (before == U'-' && after > U'9'))
        return true;
    // Ideographic text may break between any two characters, except before closing punctuation or
    // after an opening bracket or quote.
    return (IsIdeographic(before) || IsIdeographic(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

/// Takes a well-formed tag off the front of the text and applies it. Anything else stays, to be shown as it is.
bool TakeColorTag(std::u32string_view& text, std::vector<Color>& colors) {
    constexpr std::u32string_view kOpen = U"<color=";
    constexpr std::u32string_view kClose = U"</color>";
    constexpr std::size_t kLongestTag = std::u32string_view(U"<color=#RRGGBBAA>").size();
    // A closing tag with no colour open is not taken, and so shows as text.
    if (text.starts_with(kClose) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    // The search stops at the length of the longest tag, 17 characters, so a stray opening does
    // not scan the whole text.
    const std::size_t end = text.starts_with(kOpen) ? text.substr(0, kLongestTag).find(U'>') : text.npos;
    if (end == text.npos)
        return false;
    const std::optional<Color> color = ParseColor(EncodeUtf8(text.substr(kOpen.size(), end - kOpen.size())));
    if (!color)
        return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

Characters ReadCharacters(std::u32string_view text, const Font& font, const TextLayoutOptions& options) {
    Characters characters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (options.richText && TakeColorTag(text, colors))
            continue;
        TextLayout::Character& character = characters.emplace_back();
        character.code = text.front();
        character.glyph = font.FindGlyph(character.code);
        character.advance = character.glyph.advance * options.fontSize;
        // The innermost open tag wins; closing it brings back the one around it.
        if (!colors.empty())
            character.color = colors.back();
        text.remove_prefix(1);
    }
    return characters;
}

/// Places characters from `first` on until the line is full, and returns where the next line starts.
std::size_t FillLine(TextLayout& layout, std::size_t first, const Font& font, const TextLayoutOptions& options) {
    Characters& characters = layout.characters;
    std::size_t lastBreak = first;
    float pen = 0;
    for (std::size_t i = first; i < characters.size(); ++i) {
        TextLayout::Character& character = characters[i];
        // The first character is placed without a width test, so each call moves on even if the
        // width is too small for it. Newlines and zero-width characters get no kerning or spacing
        // and cannot cause a wrap.
        if (i > first && character.advance > 0) {
            const char32_t before = characters[i - 1].code;
            pen += font.Kerning(before, character.code) * options.fontSize + options.letterSpacing;
            if (CanBreakBetween(before, character.code))
                lastBreak = i;
            const bool tooWide = options.wrapWidth > 0 && pen + character.advance > options.wrapWidth + kWrapTolerance;
            // A blank may run past the edge, since LineWidth leaves it out of a wrapped line.
            if (tooWide && !IsBlank(character.code)) {
                // No break was found since the line began, so a word is cut here. The flag stays
                // set for the whole layout.
                layout.splitWord |= lastBreak == first;
                // Characters from the break on already have a place on this line; the next call
                // overwrites it. With "ab cd", 10 per character and a width of 45, c fits at 30
                // but d does not, so both move down.
                return lastBreak > first ? lastBreak : i;
            }
        }
        character.line = int(layout.lineWidths.size());
        character.x = pen;
        pen += character.advance;
        // The newline belongs to the line that it ends.
        if (character.code == U'\n')
            return i + 1;
    }
    return characters.size();
}

float LineWidth(const Characters& characters, std::size_t first, std::size_t end) {
    // Only a wrapped line loses its trailing blanks. Those before a newline or at the end of the
    // text were typed there and count.
    const bool wrapped = end < characters.size() && characters[end - 1].code != U'\n';
    while (wrapped && end > first && IsBlank(characters[end - 1].code))
        --end;
    return end > first ? characters[end - 1].x + characters[end - 1].advance : 0;
}

} // namespace

TextLayout LayOutText(std::string_view text, const Font& font, const TextLayoutOptions& options) {
    TextLayout layout;
    layout.characters = ReadCharacters(DecodeUtf8(text), font, options);
    for (std::size_t first = 0; first < layout.characters.size();) {
        const std::size_t end = FillLine(layout, first, font, options);
        layout.lineWidths.push_back(LineWidth(layout.characters, first, end));
        first = end;
    }
    // Empty text still has one line, and a final newline opens another. This also keeps the list
    // from being empty, which max requires.
    if (layout.characters.empty() || layout.characters.back().code == U'\n')
        layout.lineWidths.push_back(0);

    const float lineHeight = (font.Ascent() + font.Descent()) * options.fontSize;
    layout.fontSize = options.fontSize;
    layout.linePitch = lineHeight * options.lineSpacing;
    // The first line counts in full and each further one adds a pitch: height 20, spacing 1.5 and
    // three lines give 20 + 2 * 30 = 80.
    layout.size = {std::ranges::max(layout.lineWidths),
                   lineHeight + layout.linePitch * float(layout.lineWidths.size() - 1)};
    return layout;
}

} // namespace engine
