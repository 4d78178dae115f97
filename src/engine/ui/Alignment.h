#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace engine {

/// Where content sits in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The same place in fractions from the bottom left.
constexpr Vector2 AlignmentPoint(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    return {0.5f * float(column), 1 - 0.5f * float(row)};
}

/// The words for the values in scene data.
inline std::vector<std::string_view> AlignmentNames() {
    return {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"};
}

} // namespace engine
