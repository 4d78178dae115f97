#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes the renderers on and below its node sort as one thing, with nothing drawn in between. Field: "sortingOrder".
class SortingGroup : public Component {
public:
    /// The nearest enabled group on or above a node, or null.
    static const SortingGroup* Around(const Node& node);
    /// The group that this one lies in, or null.
    const SortingGroup* Outer() const;

    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// Keeps groups of equal order and distance apart.
    int Serial() const { return m_serial; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    int m_sortingOrder = 0;
    int m_serial = 0;
};

} // namespace engine
