#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

class Text;

enum class InputContent {
    Standard,
    /// Digits, after an optional minus sign.
    Integer,
    /// Shown as dots.
    Password,
};

/// One line of editable text, shown by the left-aligned Text "label", which slides within its parent to keep the caret
/// in view. The nodes "placeholder", "caret" (a child of the label) and "focus" are optional.
class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    /// When editing ends, in whatever way.
    Event<const std::string&> onEndEdit;
    /// When it ends with the Enter key.
    Event<const std::string&> onSubmit;

    const std::string& GetText() const { return m_text; }
    /// Drops what could not be typed here, and reports a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    void SetContent(InputContent content);
    /// In characters; 0 is no limit.
    void SetCharacterLimit(int limit) { m_characterLimit = limit; }

    bool Wants(UIEventType type) const override { return type == UIEventType::Cancel || Selectable::Wants(type); }
    void OnPointerDown(const PointerEventData& event) override;
    void OnSelect(const PointerEventData&) override { SetState(m_focused, IsInteractable()); }
    void OnDeselect(const PointerEventData&) override;
    void OnSubmit(const PointerEventData&) override;
    void OnCancel(const PointerEventData&) override { Unfocus(); }
    bool EditsText() const override { return m_focused && IsInteractable(); }
    void OnKey(UIKey key) override;
    void OnTextInput(std::string_view utf8) override;

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnFrame() override;

protected:
    void Refresh() override;

private:
    void Unfocus();
    /// Inserts what is acceptable of `typed` at the caret and moves the caret behind it.
    void Insert(std::u32string& characters, std::string_view typed);
    void Commit(const std::u32string& characters);
    /// From the start of the text.
    float CaretOffset(std::size_t index) const;
    void ShowCaret();

    std::string m_text;
    InputContent m_content = InputContent::Standard;
    int m_characterLimit = 0;
    Handle<Text> m_label;
    Handle<Node> m_placeholder;
    Handle<Node> m_caretNode;
    Handle<Node> m_focusNode;

    bool m_focused = false;
    /// In characters.
    std::size_t m_caret = 0;
    double m_caretMovedAt = 0;
};

} // namespace engine
