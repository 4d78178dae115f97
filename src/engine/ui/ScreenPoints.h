#pragma once

#include "engine/scene/Node.h"

// Conversions through the camera of the node's root canvas. Outside any canvas, a world unit counts as a pixel.
namespace engine {

/// The point of the node's own plane that is seen at a screen point; zero for a node that is scaled flat.
Vector2 ScreenPointToLocalPoint(const Node& node, Vector2 screenPoint);
Vector2 LocalPointToScreenPoint(const Node& node, Vector2 localPoint);
bool RectangleContainsScreenPoint(const Node& node, Vector2 screenPoint);
/// Where the middle of the node's rectangle is seen.
Vector2 ScreenCenterOf(const Node& node);

/// Undoes a matrix for points of the plane z = 0, looking along z. None when it takes that plane to a line.
std::optional<Vector2> UnprojectOntoPlane(const Matrix4& localToScreen, Vector2 screenPoint);

} // namespace engine
