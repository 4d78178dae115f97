#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// The finish of a title. Outline and shadow fade with the text's own alpha.
struct TextDecoration {
    /// The colour at the baseline; the text's own is then that at the top of the capitals.
    std::optional<Color> gradient;
    std::optional<Color> outlineColor;
    float outlineWidth = 2;
    std::optional<Color> shadowColor;
    Vector2 shadowOffset{0, -2};
};

struct TextPlacement {
    Rect area;
    Alignment alignment = Alignment::Center;
    /// Glyphs are rendered for, and set on, a grid of this many pixels to the unit.
    float density = 1;
};

/// Turns a layout into quads, in two steps between which vertex effects may move the characters.
class TextMesher {
public:
    /// Adds one quad for each character.
    void AddCharacters(UIMesh& mesh, const TextLayout& layout, const Font& font, const TextPlacement& placement,
                       Color color, const TextDecoration& decoration);
    /// Puts outline and shadow under the characters, wherever they are by now.
    void Decorate(UIMesh& mesh, const TextDecoration& decoration);

private:
    struct Picture {
        Rect area;
        Rect uv;
        std::shared_ptr<Texture> texture;
    };
    struct Outline {
        Picture picture;
        /// Where the character was before the effects.
        Rect character;
    };

    Picture PictureOf(const Font::Glyph& glyph, Vector2 pen, const Font& font, float size, float outline) const;
    UIMesh TraceOutlines(const UIMesh& characters) const;

    std::vector<Outline> m_outlines;
    float m_density = 1;
};

} // namespace engine
