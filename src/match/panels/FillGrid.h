#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"

namespace billiards {

/// Fills a grid row by row from its first cell, and gives all `count` cells. Call it before the first cell is bound
/// to anything. `pitch` goes from one column to the next and from one row to the next.
inline std::vector<Handle<Node>> FillGrid(const Handle<Node>& first, int count, int columns, Vector2 pitch) {
    std::vector<Handle<Node>> cells{first};
    for (int index = 1; index < count; ++index) {
        const int row = index / columns;
        const Vector2 place(static_cast<float>(index % columns), static_cast<float>(row));
        const Handle<Node> cell = first->Clone(first->Parent());
        cell->SetName(first->Name() + "_" + std::to_string(index));
        cell->SetLocalPosition(first->LocalPosition() + Vector3(Scale(place, pitch)));
        cells.push_back(cell);
    }
    return cells;
}

} // namespace billiards
