/*
 * Collects the characters that texts need and renders them into ImGui's font atlas and a texture.
 * Require adds to a set from which nothing is removed, so Update can tell by its size alone
 * whether anything is new, and then rebuilds the whole atlas. ShareOut gives each character to the
 * typeface that has its glyph, and the typefaces are merged into one ImGui font.
 */
#include "engine/overlay/OverlayFont.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Typeface.h"
#include "engine/ui/text/Utf8.h"

#include <imgui.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kOverlayLinePixels = 17;

/// A typeface with its characters, as the pairs of first and last that ImGui takes.
struct FontShare {
    const Typeface* typeface = nullptr;
    std::vector<ImWchar> ranges;
};

// Each character is a range of its own, and a zero ends the list: A and C in one typeface give 65,
// 65, 67, 67, 0. Characters without a glyph are left out.
std::vector<FontShare> ShareOut(const std::set<char32_t>& characters, const Font& font) {
    std::vector<FontShare> shares;
    for (const char32_t character : characters) {
        const Font::Glyph glyph = font.FindGlyph(character);
        if (!glyph.typeface || glyph.index == 0)
            continue;
        auto share = std::ranges::find(shares, glyph.typeface, &FontShare::typeface);
        if (share == shares.end())
            share = shares.insert(share, {glyph.typeface});
        share->ranges.insert(share->ranges.end(), 2, static_cast<ImWchar>(character));
    }
    for (FontShare& share : shares)
        share.ranges.push_back(0);
    return shares;
}

} // namespace

OverlayFont::OverlayFont() {
    for (char32_t character = U' '; character <= U'~'; ++character)
        m_characters.insert(character);
}

void OverlayFont::Require(std::string_view utf8) {
    for (const char32_t character : DecodeUtf8(utf8))
        if (character > U'~' && character <= IM_UNICODE_CODEPOINT_MAX)
            m_characters.insert(character);
}

void OverlayFont::Update(ImFontAtlas& atlas) {
    if (m_renderedCount == m_characters.size())
        return;
    const std::shared_ptr<Font> font = Font::Default();
    const std::vector<FontShare> shares = ShareOut(m_characters, *font);
    atlas.Clear();
    for (const FontShare& share : shares) {
        ImFontConfig config;
        // The first typeface makes the font, and the others add their glyphs to it.
        config.MergeMode = &share != &shares.front();
        config.FontDataOwnedByAtlas = false;
        config.PixelSnapH = true;
        config.OversampleH = 1;
        const ByteView file = share.typeface->File();
        // ImGui only copies the bytes.
        atlas.AddFontFromMemoryTTF(const_cast<std::uint8_t*>(file.data()), static_cast<int>(file.size()),
                                   kOverlayLinePixels, &config, share.ranges.data());
    }

    unsigned char* coverage = nullptr;
    PixelSize size;
    atlas.GetTexDataAsAlpha8(&coverage, &size.width, &size.height);
    Bitmap pixels(size.width, size.height, Color32{});
    for (Color32& pixel : pixels.Pixels())
        pixel.a = *coverage++;
    m_texture.emplace(std::move(pixels));
    // ImGui holds pointers to the ranges in shares until the atlas is built, so this comes after
    // the build and before shares goes. The glyphs stay.
    atlas.ClearInputData();
    m_renderedCount = m_characters.size();
}

} // namespace engine
