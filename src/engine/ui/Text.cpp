/*
 * Lays out a string, keeps the result and turns it into a mesh at a chosen raster density. A
 * changed setting drops the kept layout and may resize the node; a changed node size makes Layout
 * compute it anew. AdaptTo picks the density before a draw, BuildMesh places the characters with
 * it, and FinishMesh decorates them once the vertex effects have run.
 */
#include "engine/ui/Text.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {

const std::shared_ptr<Font>& Text::GetFont() const {
    if (!m_font)
        m_font = Font::Default();
    return m_font;
}

float Text::PreferredWidth() const {
    // A wrap width of 0 means no wrapping, whatever the field "wrap" says.
    return LayOut(m_options.fontSize, 0).size.x;
}

float Text::PreferredHeight() const {
    return LayOut(m_options.fontSize, WrapWidth()).size.y;
}

const TextLayout& Text::Layout() const {
    const Vector2 room = GetNode().Size();
    // An empty m_layoutRoom differs from every size, so OnLayoutChanged forces a new layout by
    // resetting it.
    if (m_layoutRoom != room) {
        m_layout = LayOutToFit(room);
        m_layoutRoom = room;
    }
    return m_layout;
}

bool Text::AdaptTo(PixelDensity density) {
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    // While the scale is being animated, stretch the glyphs at hand instead of rendering new ones every frame.
    const bool animating = m_lastDrawnFrame == Clock::FrameCount() - 1 && !same(density.ofNode, m_lastDensity);
    // A text growing from density 1 to 1.2 on a canvas at 1 keeps its glyphs at 1; the first frame
    // in which the density holds still asks for 1.2.
    const float wanted = animating ? std::max(m_rasterDensity, density.ofCanvas) : density.ofNode;
    if (!same(wanted, m_rasterDensity))
        Change(m_rasterDensity, wanted);
    m_lastDensity = density.ofNode;
    m_lastDrawnFrame = Clock::FrameCount();
    return !animating;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", m_text);
    fields.Add("font", m_font);
    fields.Add("fontSize", m_options.fontSize);
    fields.Add("align", m_alignment, AlignmentNames());
    fields.Add("wrap", m_wrap);
    fields.Add("shrinkTo", m_smallestSize);
    fields.Add("autoSize", m_autoSize, {"none", "width", "height", "both"});
    fields.Add("richText", m_options.richText);
    fields.Add("lineSpacing", m_options.lineSpacing);
    fields.Add("letterSpacing", m_options.letterSpacing);
    fields.Add("gradient", m_decoration.gradient);
    fields.Add("outline", m_decoration.outlineColor);
    fields.Add("outlineWidth", m_decoration.outlineWidth);
    fields.Add("shadow", m_decoration.shadowColor);
    fields.Add("shadowOffset", m_decoration.shadowOffset);
}

void Text::OnFieldsChanged() {
    // Needed besides the reset in OnLayoutChanged, as GetMesh looks at its own flag and the
    // rectangle, not at the layout.
    SetMeshDirty();
    OnLayoutChanged();
}

void Text::BuildMesh(UIMesh& mesh) {
    if (m_text.empty())
        return;
    const TextPlacement placement{GetNode().LocalRect(), m_alignment, m_rasterDensity};
    m_mesher.AddCharacters(mesh, Layout(), *GetFont(), placement, GetColor(), m_decoration);
}

void Text::FinishMesh(UIMesh& mesh) {
    m_mesher.Decorate(mesh, m_decoration);
}

void Text::OnLayoutChanged() {
    m_layoutRoom.reset();
    Node& node = GetNode();
    // Width goes first, since the height of a wrapped text depends on it. Both are rounded up, so
    // 83.2 becomes 84.
    if (m_autoSize == AutoSize::Width || m_autoSize == AutoSize::Both)
        node.SetSize({std::ceil(PreferredWidth()), node.Size().y});
    if (m_autoSize == AutoSize::Height || m_autoSize == AutoSize::Both)
        node.SetSize({node.Size().x, std::ceil(PreferredHeight())});
}

float Text::WrapWidth() const {
    return m_wrap ? GetNode().Size().x : 0;
}

TextLayout Text::LayOut(float fontSize, float wrapWidth) const {
    TextLayoutOptions options = m_options;
    options.fontSize = fontSize;
    options.wrapWidth = wrapWidth;
    return LayOutText(m_text, *GetFont(), options);
}

TextLayout Text::LayOutToFit(Vector2 room) const {
    constexpr float kSlackUnits = 0.5f;
    const auto fits = [&](const TextLayout& layout) {
        // An axis without room sets no limit, while a split word counts as not fitting even where
        // the size would do.
        return !layout.splitWord && (room.x <= 0 || layout.size.x <= room.x + kSlackUnits) &&
               (room.y <= 0 || layout.size.y <= room.y + kSlackUnits);
    };
    TextLayout layout = LayOut(m_options.fontSize, WrapWidth());
    // Goes down by 1 and ends exactly on the smallest size: 20, 19, 18, 17.5 for a limit of 17.5.
    // That last layout is kept even if it does not fit.
    while (m_smallestSize > 0 && layout.fontSize > m_smallestSize && !fits(layout))
        layout = LayOut(std::max(layout.fontSize - 1, m_smallestSize), WrapWidth());
    return layout;
}

} // namespace engine
