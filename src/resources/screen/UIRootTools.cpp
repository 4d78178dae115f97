/*
 * Applies canvas scaling, render mode or layer across a node's subtree; the first two go through
 * component lookups, the layer by recursion.
 */
#include "resources/screen/UIRootTools.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace billiards {

void UIRootTools::SetCanvasScaler(Handle<Node> go, float width, float hight) {
    const Vector2 screen = Screen::Size();
    const bool landscape = width > hight;
    // Compares long side to short side: a 1280x720 design has 1.78, so a 1024x768 screen with 1.33
    // counts as stubbier.
    const bool stubbier = landscape ? screen.x / screen.y < width / hight : screen.y / screen.x < hight / width;
    for (const auto& scaler : go->GetComponentsInChildren<CanvasScaler>()) {
        scaler->SetReferenceResolution({width, hight});
        if (stubbier)
            scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
        // 1 follows the height and 0 the width, which is the design's short side in each case.
        scaler->SetMatch(landscape ? 1 : 0);
    }
}

void UIRootTools::SetCanvasRenderMode(Handle<Node> go, RenderMode renderMode) {
    for (const auto& canvas : go->GetComponentsInChildren<Canvas>())
        canvas->SetRenderMode(renderMode);
}

void UIRootTools::SetLayer(Handle<Node> go, int layer) {
    go->SetLayer(layer);
    for (const auto& child : go->ChildList())
        SetLayer(child.get(), layer);
}

} // namespace billiards
