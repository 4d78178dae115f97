#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// Reports clicks. While it is pressed its children sink by "pressDepth" units.
class Button : public Selectable {
public:
    Event<> onClick;

    /// Does what a tap does: nothing unless the button is shown and interactable.
    void Click();

    void OnPointerClick(const PointerEventData&) override { Click(); }
    void Describe(Fields& fields) override;

protected:
    void Refresh() override;

private:
    float m_pressDepth = 0;
    std::vector<Handle<Node>> m_sunken;
};

} // namespace engine
