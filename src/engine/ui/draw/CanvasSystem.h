#pragma once

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {

class Canvas;

/// Knows the enabled canvases of the world: keeps them fitted to the screen, draws them, and finds what a point hits.
class CanvasSystem : public Service, public DrawSource {
public:
    static CanvasSystem& Get() { return World::Current().Get<CanvasSystem>(); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// The node of the topmost touchable graphic at a screen point; empty when there is none.
    Handle<Node> HitAt(Vector2 point);

    void OnFrameBegin() override { FitRoots(); }
    void Collect(const Camera* camera, DrawList& list) override;

private:
    /// Returns the root canvases.
    std::vector<Canvas*> FitRoots();

    std::vector<Canvas*> m_canvases;
};

} // namespace engine
