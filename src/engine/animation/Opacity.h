#pragma once

namespace engine {

class Node;

/// The opacity of a UI node with all below it, which multiplies their own colours. It is kept in the node's
/// CanvasGroup, which is added when it is first needed.
float GetOpacity(const Node& node);
void SetOpacity(Node& node, float opacity);

} // namespace engine
