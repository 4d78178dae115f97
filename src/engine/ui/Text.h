#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextMesher.h"

namespace engine {

/// Which sides of its node a text sets to its preferred size whenever it changes.
enum class AutoSize { None, Width, Height, Both };

/// UTF-8 text in the node's rectangle; what does not fit runs over its edges.
/// Vertex effects see one quad for each character, blanks and line feeds included, tags not.
class Text : public Graphic {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { ChangeLayout(m_text, std::move(text)); }
    /// The kit's regular font unless another is set.
    const std::shared_ptr<Font>& GetFont() const;
    void SetFont(std::shared_ptr<Font> font) { ChangeLayout(m_font, std::move(font)); }
    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { Change(m_alignment, alignment); }
    /// Lets the font shrink down to this size until the text fits its rectangle; 0 switches that off.
    void SetShrinkToFit(float smallestSize) { ChangeLayout(m_smallestSize, smallestSize); }
    const TextDecoration& GetDecoration() const { return m_decoration; }
    void SetDecoration(const TextDecoration& decoration) {
        m_decoration = decoration;
        SetMeshDirty();
    }
    /// Makes `<color=#RRGGBBAA>` and `</color>` tags. Off at first, so that what players type shows as typed.
    void SetRichText(bool richText) { ChangeLayout(m_options.richText, richText); }

    /// At the full font size, with lines broken only at line feeds.
    float PreferredWidth() const;
    /// At the full font size and the node's present width.
    float PreferredHeight() const;
    /// The lines as they are shown in the node's present rectangle.
    const TextLayout& Layout() const;

    bool AdaptTo(PixelDensity density) override;
    void Describe(Fields& fields) override;
    void OnCreate() override { OnLayoutChanged(); }
    void OnFieldsChanged() override;

protected:
    void BuildMesh(UIMesh& mesh) override;
    void FinishMesh(UIMesh& mesh) override;

private:
    template <class T>
    void ChangeLayout(T& member, T value) {
        if (Change(member, std::move(value)))
            OnLayoutChanged();
    }
    void OnLayoutChanged();
    float WrapWidth() const;
    TextLayout LayOut(float fontSize, float wrapWidth) const;
    TextLayout LayOutToFit(Vector2 room) const;

    std::string m_text;
    mutable std::shared_ptr<Font> m_font;
    TextLayoutOptions m_options;
    Alignment m_alignment = Alignment::Center;
    /// A node without width never wraps.
    bool m_wrap = true;
    float m_smallestSize = 0;
    AutoSize m_autoSize = AutoSize::None;
    TextDecoration m_decoration;

    mutable TextLayout m_layout;
    /// The node size that m_layout was made for; none when it is stale.
    mutable std::optional<Vector2> m_layoutRoom;
    TextMesher m_mesher;
    float m_rasterDensity = 1;
    float m_lastDensity = 0;
    std::optional<std::int64_t> m_lastDrawnFrame;
};

} // namespace engine
