/*
 * Places the active children of a node in cells. Cells lays these out from a corner at zero with y
 * down; Arrange measures the block they fill, resizes the node to it if asked, and turns the cells
 * into positions with y up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {
namespace {

Vector2 LargerOfEach(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    std::vector<Node*> children;
    for (const auto& child : node.ChildList()) {
        if (!child->IsActive())
            continue;
        // Inner groups go first because a fitting one changes its node's size, which Cells reads
        // below.
        if (const Handle<LayoutGroup> inner = child->GetComponent<LayoutGroup>(); inner && inner->IsEnabled())
            inner->Arrange();
        children.push_back(child.get());
    }

    const std::vector<Rect> cells = Cells(children);
    Vector2 block;
    for (const Rect& cell : cells)
        block = LargerOfEach(block, cell.Max());
    const Vector2 padded = block + m_padding * 2;
    if (m_fit)
        node.SetSize(m_direction == LayoutDirection::Row ? Vector2(padded.x, node.Size().y)
                                                         : Vector2(node.Size().x, padded.y));

    const Vector2 side = AlignmentPoint(m_alignment);
    // Uses the node's rectangle as it is after the resize above. A block of 80 x 40 with padding
    // 10, centred on a node with a centred pivot, has its padded corner at (-50, -30) and its top
    // left at (-40, 20).
    const Vector2 topLeft = node.LocalRect().At(side) - Scale(padded, side) + m_padding + Vector2(0, block.y);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Rect cell(topLeft + Vector2(cells[i].x, -cells[i].Max().y), cells[i].Size());
        // Brings the same point of child and cell together, whatever the child's pivot.
        const Vector2 position = cell.At(side) - children[i]->LocalRect().At(side);
        children[i]->SetLocalPosition(Vector3(position, children[i]->LocalPosition().z));
    }
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Add("direction", m_direction, {"row", "column", "grid"});
    fields.Add("columns", m_columns);
    fields.Add("spacing", m_spacing);
    fields.Add("padding", m_padding);
    fields.Add("align", m_alignment, AlignmentNames());
    fields.Add("fit", m_fit);
}

std::vector<Rect> LayoutGroup::Cells(const std::vector<Node*>& children) const {
    Vector2 largest;
    for (const Node* child : children)
        largest = LargerOfEach(largest, child->Size());
    const bool row = m_direction == LayoutDirection::Row, column = m_direction == LayoutDirection::Column;
    // Zero for a row without children, but then the loop that divides by it never runs.
    const std::size_t perLine = row ? children.size() : column ? 1 : std::max(m_columns, 1);

    std::vector<Rect> cells;
    Vector2 corner;
    for (const Node* child : children) {
        const Vector2 size(row ? child->Size().x : largest.x, column ? child->Size().y : largest.y);
        cells.emplace_back(corner, size);
        const bool lineEnds = cells.size() % perLine == 0;
        // Two grid columns of 50 x 30 cells with spacing (10, 5) start at (0, 0), (60, 0) and, on
        // the next line, (0, 35).
        corner = lineEnds ? Vector2(0, corner.y + size.y + m_spacing.y) : corner + Vector2(size.x + m_spacing.x, 0);
    }
    return cells;
}

} // namespace engine
