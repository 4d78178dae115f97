#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

class Text;

/// Picks one of several texts; the Text "caption" shows the current one.
///
/// The hidden node "list" is what opens. It is as high as its rows, up to "maxListHeight", and hangs from the control's
/// lower edge, or stands on its upper one when the screen ends there. Its rows are copies of the hidden Button "item",
/// which has a Text "Label" and may have a node "Check". A tap on the Button "blocker" closes it.
class Dropdown : public Selectable {
public:
    Event<int> onValueChanged;

    /// Keeps the value as far as it is still in range, and reports nothing.
    void SetOptions(std::vector<std::string> options);
    int GetValue() const { return m_value; }
    /// Clamps the index and reports a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return m_list && m_list->IsActive(); }
    void Open();
    void Close();

    bool Wants(UIEventType type) const override { return type == UIEventType::Cancel || Selectable::Wants(type); }
    void OnPointerClick(const PointerEventData&) override { Open(); }
    void OnCancel(const PointerEventData&) override { Close(); }
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

protected:
    void Refresh() override;

private:
    void AddRow(int index);
    void PlaceList();

    std::vector<std::string> m_options;
    int m_value = 0;
    Handle<Text> m_caption;
    Handle<Node> m_list;
    Handle<Node> m_item;
    Handle<Node> m_blocker;
    float m_maxListHeight = 300;
    std::vector<Handle<Node>> m_rows;
};

} // namespace engine
