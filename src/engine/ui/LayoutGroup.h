#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Alignment.h"

namespace engine {

enum class LayoutDirection { Row, Column, Grid };

/// Lines up the active children of its node, by their own sizes, late in every frame.
///
/// Fields: "direction"; "columns" of a grid, whose cells are all as large as its largest child; "spacing" and "padding"
/// as [x, y]; "align", for the block in the node and for each child across the line; and "fit", which resizes the node
/// to the block along the direction (the height, for a grid).
class LayoutGroup : public Component {
public:
    /// Does it now, inner groups first.
    void Arrange();

    void Describe(Fields& fields) override;
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

private:
    /// The cell of each child, from the block's top-left corner with y down.
    std::vector<Rect> Cells(const std::vector<Node*>& children) const;

    LayoutDirection m_direction = LayoutDirection::Row;
    int m_columns = 2;
    Vector2 m_spacing;
    Vector2 m_padding;
    Alignment m_alignment = Alignment::Center;
    bool m_fit = false;
};

} // namespace engine
