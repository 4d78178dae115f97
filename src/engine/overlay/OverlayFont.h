#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <set>

struct ImFontAtlas;

namespace engine {

/// The overlay's glyphs, from the interface's default font. Only those that have been asked for are rendered.
class OverlayFont {
public:
    OverlayFont();

    /// The characters are there after the next Update.
    void Require(std::string_view utf8);
    /// Between two frames of the overlay.
    void Update(ImFontAtlas& atlas);
    /// From the first Update on.
    const Texture& GetTexture() const { return m_texture.value(); }

private:
    std::set<char32_t> m_characters;
    std::size_t m_renderedCount = 0;
    std::optional<Texture> m_texture;
};

} // namespace engine
