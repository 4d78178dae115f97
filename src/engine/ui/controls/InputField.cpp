/*
 * Edits a UTF-8 string by way of its decoded characters, with the caret as an index between them.
 * Typing and SetText share Insert, which filters and limits; keys and typing end in Commit, which
 * stores the text, refreshes, and raises onValueChanged if it differs. Refresh fills the label
 * before ShowCaret measures it. A press or selection starts editing, and OnDeselect ends it.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/PointerSystem.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretRoomUnits = 3;
constexpr char32_t kPasswordDot = U'•';

bool FitsInteger(const std::u32string& characters, std::size_t place, char32_t typed) {
    // Nothing may stand before a minus sign: at the start of "-5" neither a digit nor a second
    // minus is taken.
    if (place == 0 && characters.starts_with(U'-'))
        return false;
    return (typed >= U'0' && typed <= U'9') || (typed == U'-' && place == 0);
}

} // namespace

void InputField::SetText(std::string_view text) {
    const std::string before = m_text;
    SetTextWithoutNotify(text);
    if (m_text != before)
        onValueChanged.Raise(std::string(m_text));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    std::u32string characters;
    m_caret = 0;
    Insert(characters, text);
    m_text = EncodeUtf8(characters);
    Refresh();
}

void InputField::SetContent(InputContent content) {
    m_content = content;
    Refresh();
}

void InputField::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    SetState(m_focused, IsInteractable());
    if (!m_label)
        return;
    const Node& label = m_label->GetNode();
    const float x = ScreenPointToLocalPoint(label, event.position).x - label.LocalRect().x;
    const auto& characters = m_label->Layout().characters;
    // The caret goes behind the characters whose middle lies left of the pointer: one at 10 with
    // an advance of 8 counts once the pointer is beyond 14.
    m_caret = std::ranges::count_if(characters, [x](const auto& c) { return c.x + c.advance / 2 < x; });
    Refresh();
}

void InputField::OnDeselect(const PointerEventData&) {
    if (!m_focused)
        return;
    SetState(m_focused, false);
    onEndEdit.Raise(std::string(m_text));
}

void InputField::OnSubmit(const PointerEventData&) {
    if (!EditsText())
        return;
    Unfocus();
    onSubmit.Raise(std::string(m_text));
}

void InputField::OnKey(UIKey key) {
    std::u32string characters = DecodeUtf8(m_text);
    // The caret can lie past the end when the fields have replaced the text, and erase throws for
    // a start beyond the size. At exactly the size it erases nothing, so Delete has no effect
    // there.
    m_caret = std::min(m_caret, characters.size());
    switch (key) {
    case UIKey::Left: m_caret -= m_caret > 0; break;
    case UIKey::Right: m_caret += m_caret < characters.size(); break;
    case UIKey::Home: m_caret = 0; break;
    case UIKey::End: m_caret = characters.size(); break;
    case UIKey::Delete: characters.erase(m_caret, 1); break;
    case UIKey::Backspace:
        if (m_caret > 0)
            characters.erase(--m_caret, 1);
        break;
    default: return;
    }
    Commit(characters);
}

void InputField::OnTextInput(std::string_view utf8) {
    std::u32string characters = DecodeUtf8(m_text);
    Insert(characters, utf8);
    Commit(characters);
}

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("text", m_text);
    fields.Add("content", m_content, {"standard", "integer", "password"});
    fields.Add("characterLimit", m_characterLimit);
    fields.Add("label", m_label);
    fields.Add("placeholder", m_placeholder);
    fields.Add("caret", m_caretNode);
    fields.Add("focus", m_focusNode);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    OnDeselect({});
}

void InputField::OnFrame() {
    // Shown for the first half of each second since the caret was last placed: at 0.3 and 1.2
    // seconds, but not at 0.7.
    if (m_caretNode && m_focused)
        m_caretNode->SetActive(std::fmod(Clock::RealTime() - m_caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::Refresh() {
    Selectable::Refresh();
    if (m_placeholder)
        m_placeholder->SetActive(m_text.empty());
    if (m_focusNode)
        m_focusNode->SetActive(m_focused);
    if (!m_label)
        return;
    const bool masked = m_content == InputContent::Password;
    // One dot for each character keeps m_caret valid as an index into the label's layout.
    m_label->SetText(masked ? EncodeUtf8(std::u32string(DecodeUtf8(m_text).size(), kPasswordDot)) : m_text);
    ShowCaret();
}

void InputField::Unfocus() {
    if (PointerSystem::Get().Selected() == &GetNode())
        PointerSystem::Get().SetSelected(nullptr);
}

void InputField::Insert(std::u32string& characters, std::string_view typed) {
    m_caret = std::min(m_caret, characters.size());
    for (const char32_t character : DecodeUtf8(typed)) {
        if (m_characterLimit > 0 && std::ssize(characters) >= m_characterLimit)
            break;
        const bool printable = character >= U' ' && character != U'\x7f';
        if (m_content == InputContent::Integer ? FitsInteger(characters, m_caret, character) : printable)
            characters.insert(m_caret++, 1, character);
    }
}

void InputField::Commit(const std::u32string& characters) {
    const std::string before = std::exchange(m_text, EncodeUtf8(characters));
    Refresh();
    // A copy goes out, so the listener's argument stays as it is even if the listener sets the
    // text again.
    if (m_text != before)
        onValueChanged.Raise(std::string(m_text));
}

float InputField::CaretOffset(std::size_t index) const {
    const TextLayout& layout = m_label->Layout();
    return index < layout.characters.size() ? layout.characters[index].x : layout.size.x;
}

void InputField::ShowCaret() {
    Node& label = m_label->GetNode();
    const float caret = m_focused ? CaretOffset(m_caret) : 0;
    const float room = label.Size().x - kCaretRoomUnits;
    // Slides just far enough to bring the caret into view: with a room of 100, a caret at 120 and
    // no offset yet, this gives -20. Without focus the caret counts as 0, which brings the text
    // back to its start.
    const float slide = Clamp(label.Offset().x, -caret, room - caret);
    // A text of 150 in that room may go to -50 at most, so a shortened text slides back instead of
    // leaving a gap.
    const float furthest = std::min(room - m_label->Layout().size.x, 0.0f);
    label.SetOffset({Clamp(slide, furthest, 0), label.Offset().y, 0});

    m_caretMovedAt = Clock::RealTime();
    if (m_caretNode) {
        m_caretNode->SetActive(m_focused);
        m_caretNode->SetLocalPosition({label.LocalRect().x + caret, m_caretNode->LocalPosition().y, 0});
    }
}

} // namespace engine
