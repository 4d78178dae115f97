/*
 * Reads and writes a node's opacity through its CanvasGroup; reading without one gives 1 and does
 * not add it.
 */
#include "engine/animation/Opacity.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float GetOpacity(const Node& node) {
    const Handle<CanvasGroup> group = node.GetComponent<CanvasGroup>();
    return group ? group->GetAlpha() : 1;
}

void SetOpacity(Node& node, float opacity) {
    node.GetOrAddComponent<CanvasGroup>()->SetAlpha(Clamp01(opacity));
}

} // namespace engine
