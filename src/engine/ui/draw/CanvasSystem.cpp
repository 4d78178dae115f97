/*
 * Lists canvases and serves both drawing and hit tests from the same set of root canvases. Both go
 * through FitRoots first, so they work with canvases fitted to the current screen.
 */
#include "engine/ui/draw/CanvasSystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/draw/CanvasPainter.h"

#include <limits>

namespace engine {

void CanvasSystem::Add(Canvas& canvas) {
    // The system is a draw source only while it lists a canvas.
    if (m_canvases.empty())
        RenderScene::Get().Add(*this);
    m_canvases.push_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    // Checking the erase count keeps the removal of an unlisted canvas from unregistering the
    // system again.
    if (std::erase(m_canvases, &canvas) > 0 && m_canvases.empty())
        RenderScene::Get().Remove(*this);
}

Handle<Node> CanvasSystem::HitAt(Vector2 point) {
    Handle<Node> topmost;
    std::pair<float, int> topmostRank;
    for (const Canvas* root : FitRoots()) {
        const Handle<Camera> camera = root->GetCamera();
        if (camera && !camera->IsActiveAndEnabled())
            continue;
        const GraphicStack stack(*root);
        const GraphicStack::Entry* hit = stack.HitAt(point);
        if (!hit)
            continue;
        // Canvases without a camera rank above those with one; the sorting order decides between
        // equal depths, and on a full tie the later canvas wins.
        const std::pair rank(camera ? camera->GetDepth() : std::numeric_limits<float>::max(), hit->sortingOrder);
        if (!topmost || rank >= topmostRank) {
            topmost = &hit->graphic->GetNode();
            topmostRank = rank;
        }
    }
    return topmost;
}

void CanvasSystem::Collect(const Camera* camera, DrawList& list) {
    for (const Canvas* root : FitRoots()) {
        // A null camera selects the canvases that have none.
        if (root->GetCamera() == camera)
            CanvasPainter(*root, list).Paint();
    }
}

std::vector<Canvas*> CanvasSystem::FitRoots() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : m_canvases) {
        if (canvas->IsRoot()) {
            canvas->FitToScreen();
            roots.push_back(canvas);
        }
    }
    return roots;
}

} // namespace engine
