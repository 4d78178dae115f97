/*
 * Raises the sorting orders of canvases, renderers and sorting groups in its subtree, once,
 * relative to the nearest canvas.
 */
#include "resources/screen/UDepth.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"

namespace billiards {
namespace {

template <class Sorted>
void LiftAbove(const Node& root, int order) {
    for (const auto& sorted : root.GetComponentsInChildren<Sorted>()) {
        // Adding keeps the lifted ones in order among themselves: under a canvas at 10, orders 2
        // and 3 become 12 and 13, while 15 stays.
        if (sorted->GetSortingOrder() < order)
            sorted->SetSortingOrder(sorted->GetSortingOrder() + order);
    }
}

} // namespace

void UDepth::OnStart() {
    const Handle<Canvas> canvas = GetNode().GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    sortingOrder = canvas->GetSortingOrder();
    LiftAbove<Canvas>(GetNode(), sortingOrder);
    LiftAbove<Renderer>(GetNode(), sortingOrder);
    LiftAbove<SortingGroup>(GetNode(), sortingOrder);
}

} // namespace billiards
