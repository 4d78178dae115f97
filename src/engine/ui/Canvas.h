#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Camera;

enum class RenderMode {
    /// Over the picture of every camera.
    Overlay,
    /// Fills the viewport of its orthographic camera, whose size it sets. Without a camera, the same as Overlay.
    Camera,
    /// Seen by its orthographic camera as it stands; nothing is resized.
    World,
};

/// Draws the graphics on and below its node, parents before children, and lets them be touched.
///
/// The outermost canvas of a tree is its root: it alone has a mode and a camera, and it sizes its node to the screen.
/// The node is never scaled, so one world unit stays one design unit. A canvas further in gives its part of the tree a
/// sorting order of its own and frees it from the masks above it.
class Canvas : public Component {
public:
    /// The root canvas on or above a node; null when there is none.
    static Canvas* RootOf(const Node& node);
    bool IsRoot() const { return RootOf(GetNode()) == this; }

    /// Higher orders lie on top. The order is absolute: that of the enclosing canvas is not added.
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    void SetRenderMode(RenderMode mode);
    /// Empty for an overlay.
    Handle<Camera> GetCamera() const;

    /// The part of the screen that a root canvas covers.
    Rect PixelRect() const;
    /// Screen pixels to one design unit of a root canvas.
    float ScaleFactor() const;
    /// Of a root canvas. The z of the result is only of use for going back.
    Matrix4 WorldToScreen() const;
    /// Brings a root canvas's size and camera in line with the screen. This also happens every frame.
    void FitToScreen();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_renderMode = RenderMode::Camera;
    Handle<Camera> m_camera;
    int m_sortingOrder = 0;
};

} // namespace engine
