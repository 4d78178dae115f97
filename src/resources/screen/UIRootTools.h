#pragma once

#include "engine/ui/Canvas.h"
#include "foundation/Engine.h"

namespace billiards {

/// Settings for a node and everything below it.
struct UIRootTools {
    /// Makes the active scalers keep the design's short side, or all of the design on a screen stubbier than it.
    static void SetCanvasScaler(Handle<Node> go, float width, float hight);
    /// For the active canvases; their sorting orders stay.
    static void SetCanvasRenderMode(Handle<Node> go, RenderMode renderMode);
    static void SetLayer(Handle<Node> go, int layer);
};

} // namespace billiards
