/*
 * Sizes a root canvas to its viewport and supplies the matrix that takes world points to screen
 * pixels. FitToScreen divides the viewport's pixels by ScaleFactor to get the node's size, then
 * sets the camera to show that height. WorldToScreen takes its scale from that camera, or straight
 * from ScaleFactor when there is none.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/draw/CanvasSystem.h"

namespace engine {

// Climbs to the top of the tree without stopping at the first canvas, so the last one found, the
// outermost, wins.
Canvas* Canvas::RootOf(const Node& node) {
    Canvas* root = nullptr;
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (Canvas* canvas = at->GetComponent<Canvas>().Get())
            root = canvas;
    }
    return root;
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_renderMode = mode;
    FitToScreen();
}

Handle<Camera> Canvas::GetCamera() const {
    return m_renderMode == RenderMode::Overlay ? nullptr : m_camera;
}

Rect Canvas::PixelRect() const {
    const Handle<Camera> camera = GetCamera();
    return camera ? camera->PixelRect() : Rect({}, Screen::Size());
}

float Canvas::ScaleFactor() const {
    const Handle<CanvasScaler> scaler = GetNode().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactorFor(PixelRect().Size()) : 1;
}

Matrix4 Canvas::WorldToScreen() const {
    const Rect pixels = PixelRect();
    const auto onScreen = [&](float scale) {
        return Matrix4::Compose(Vector3(pixels.Center()), {}, {scale, scale, 1});
    };
    const Handle<Camera> camera = GetCamera();
    // With no camera the node's own transform is undone, so its origin lands in the middle of the
    // screen wherever it stands in the world.
    if (!camera)
        return onScreen(ScaleFactor()) * GetNode().LocalToWorld().AffineInverse();
    const Node& eye = camera->GetNode();
    // The orthographic size is half the visible height: 720 pixels at size 360 make one pixel to
    // the unit.
    return onScreen(pixels.height / (2 * camera->GetOrthographicSize())) *
           Matrix4::Compose(eye.Position(), eye.Rotation(), Vector3::One()).AffineInverse();
}

void Canvas::FitToScreen() {
    const Vector2 pixels = PixelRect().Size();
    if (m_renderMode == RenderMode::World || pixels.x <= 0 || pixels.y <= 0 || !IsRoot())
        return;
    // With a factor of 1.5, a viewport of 1920 x 1080 pixels gives a node of 1280 x 720.
    const Vector2 size = pixels / ScaleFactor();
    if (size != GetNode().Size())
        GetNode().SetSize(size);
    if (const Handle<Camera> camera = GetCamera())
        camera->SetOrthographicSize(size.y / 2 * GetNode().WorldScale().y);
}

void Canvas::Describe(Fields& fields) {
    fields.Add("renderMode", m_renderMode, {"overlay", "camera", "world"});
    fields.Add("camera", m_camera);
    fields.Add("sortingOrder", m_sortingOrder);
}

void Canvas::OnEnable() {
    CanvasSystem::Get().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    CanvasSystem::Get().Remove(*this);
}

} // namespace engine
