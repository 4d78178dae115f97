/*
 * Keeps an index into a list of texts and opens a list of rows to pick from. Open builds fresh
 * rows by cloning the item, places the list and shows it last; a row's click closes the list and
 * then goes through SetValue, which raises the event if the index changes. Close only hides, so
 * the rows live on until a later Open replaces them.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    m_options = std::move(options);
    SetValueWithoutNotify(m_value);
}

void Dropdown::SetValue(int index) {
    const int before = m_value;
    SetValueWithoutNotify(index);
    if (m_value != before)
        onValueChanged.Raise(m_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the upper bound is -1 and the outer max makes the value 0. The cast to int
    // comes before the subtraction, as an unsigned 0 - 1 would wrap.
    m_value = std::max(0, std::min(index, int(m_options.size()) - 1));
    Refresh();
}

void Dropdown::Open() {
    if (!m_list || !m_item || IsOpen() || !IsInteractable() || m_options.empty())
        return;
    for (const Handle<Node>& row : std::exchange(m_rows, {})) {
        if (row)
            row->DestroyNow();
    }
    for (int index = 0; index < std::ssize(m_options); ++index)
        AddRow(index);
    PlaceList();
    m_list->SetActive(true);
}

void Dropdown::Close() {
    if (m_list)
        m_list->SetActive(false);
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("options", m_options);
    fields.Add("value", m_value);
    fields.Add("caption", m_caption);
    fields.Add("list", m_list);
    fields.Add("item", m_item);
    fields.Add("blocker", m_blocker);
    fields.Add("maxListHeight", m_maxListHeight);
}

void Dropdown::OnCreate() {
    if (m_blocker)
        m_blocker->GetOrAddComponent<Button>()->onClick.Add(this, &Dropdown::Close);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::Refresh() {
    Selectable::Refresh();
    // The range is checked because the value is 0 even with no options, and can come unclamped
    // from the fields.
    if (m_caption)
        m_caption->SetText(m_value >= 0 && m_value < std::ssize(m_options) ? m_options[m_value] : "");
}

void Dropdown::AddRow(int index) {
    const Handle<Node> row = m_rows.emplace_back(m_item->Clone(m_item->Parent()));
    row->SetName("Item " + std::to_string(index));
    row->SetOffset(m_item->Offset() - Vector3(0, m_item->Size().y * float(index), 0));
    row->Find<Text>("Label")->SetText(m_options[index]);
    if (const Handle<Node> check = row->Find("Check"))
        check->SetActive(index == m_value);
    row->GetOrAddComponent<Button>()->onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
    row->SetActive(true);
}

void Dropdown::PlaceList() {
    constexpr float kGapUnits = 6;
    Node& rows = *m_item->Parent();
    const float rowsHeight = m_item->Size().y * float(m_options.size());
    // What the list has around the rows' parent: 20 for a list of 200 and a parent of 180, so five
    // rows of 30 ask for 170.
    const float frameHeight = m_list->Size().y - rows.Parent()->Size().y;
    const float height = std::min(rowsHeight + frameHeight, m_maxListHeight);
    rows.SetSize({rows.Size().x, rowsHeight});
    m_list->SetSize({m_list->Size().x, height});

    const Rect own = GetNode().LocalRect();
    const Canvas* canvas = Canvas::RootOf(GetNode());
    const float below = own.y - kGapUnits - height;
    const bool fitsBelow = !canvas || LocalPointToScreenPoint(GetNode(), {0, below}).y >= canvas->PixelRect().y;
    const float bottom = fitsBelow ? below : own.Max().y + kGapUnits;
    // LocalRect().y leads from the node's position to its lower edge: at -50, a bottom of -170
    // puts the position at -120.
    m_list->SetLocalPosition({m_list->LocalPosition().x, bottom - m_list->LocalRect().y, 0});

    // Of five options, index 0 gives 1, the top, and index 4 gives 0, the bottom. The max keeps a
    // single option from dividing by zero.
    if (const Handle<ScrollView> view = rows.GetComponentInParent<ScrollView>(); view && view->GetContent() == &rows)
        view->SetNormalizedPosition({0, 1 - float(m_value) / std::max(float(m_options.size()) - 1, 1.0f)});
}

} // namespace engine
