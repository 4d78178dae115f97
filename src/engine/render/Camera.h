#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// What a camera wipes before it draws. Color includes the depth.
enum class CameraClear { Color, Depth, Nothing };

/// A pass over a camera's finished picture that softens stair steps; the higher, the flatter the edges that it mends.
enum class PostAntiAliasing { Off, Fast, Low, Medium, High };

/// Looks along its node's +z. Screen points are pixels from the screen's bottom-left corner, with z the distance ahead.
///
/// Fields: "orthographic", "orthographicSize", "fieldOfView", "near", "far", "viewport", "depth", "background",
/// "clear" ("color", "depth" or "nothing") and "layers" (those that it sees; all when the list is empty).
class Camera : public Component {
public:
    /// The enabled camera that draws first, or empty.
    static Handle<Camera> Main();

    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Half the height of an orthographic view.
    float GetOrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight) { m_orthographicSize = halfHeight; }
    /// From bottom to top, in degrees.
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    void SetClipPlanes(float nearDistance, float farDistance);

    /// In fractions of the screen.
    Rect GetViewport() const { return m_viewport; }
    void SetViewport(Rect viewport) { m_viewport = viewport; }
    /// The viewport in whole pixels, at least one each way.
    Rect PixelRect() const;
    float Aspect() const;

    /// Cameras draw from the lowest depth to the highest.
    float GetDepth() const { return m_depth; }
    CameraClear GetClear() const { return m_clear; }
    void SetClear(CameraClear clear) { m_clear = clear; }
    Color GetBackground() const { return m_background; }
    void SetBackground(Color color) { m_background = color; }
    PostAntiAliasing GetPostAntiAliasing() const { return m_postAntiAliasing; }
    void SetPostAntiAliasing(PostAntiAliasing mode) { m_postAntiAliasing = mode; }

    bool Sees(int layer) const;
    /// A camera whose picture lies under something opaque sees nothing, and only clears.
    void SetCovered(bool covered) { m_covered = covered; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane; the direction has length 1.
    Ray ScreenPointToRay(Vector2 screen) const;
    /// How far ahead a point lies.
    float DistanceTo(Vector3 world) const;
    /// The width of a pixel, in world units, at this distance ahead.
    float PixelWidthAt(float distance) const;

    /// The node's scale plays no part.
    Matrix4 WorldToView() const;
    Matrix4 Projection() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float HalfHeightAt(float distance) const;

    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_fieldOfView = 60;
    float m_near = 0.1f;
    float m_far = 1000;
    Rect m_viewport{0, 0, 1, 1};
    float m_depth = 0;
    CameraClear m_clear = CameraClear::Color;
    Color m_background = Color::Black();
    PostAntiAliasing m_postAntiAliasing = PostAntiAliasing::Off;
    std::vector<int> m_layers;
    bool m_covered = false;
};

} // namespace engine
