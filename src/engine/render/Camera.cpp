/*
 * Converts points between the world, the camera's view and screen pixels, builds the matrices for
 * drawing, and keeps the camera listed in RenderScene while it is enabled. The conversions and the
 * projection share HalfHeightAt, so picking and drawing agree. Pixel results follow the current
 * Screen size, as PixelRect is worked out anew on each call.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {

Handle<Camera> Camera::Main() {
    const std::vector<Camera*> cameras = RenderScene::Get().Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

// The two must differ, because Projection divides by their difference.
void Camera::SetClipPlanes(float nearDistance, float farDistance) {
    m_near = nearDistance;
    m_far = farDistance;
}

Rect Camera::PixelRect() const {
    const auto toPixels = [](Vector2 fraction) {
        return Vector2(std::round(Clamp01(fraction.x) * Screen::Size().x),
                       std::round(Clamp01(fraction.y) * Screen::Size().y));
    };
    // Rounds the corners rather than the size, so that neighbouring viewports meet without a gap.
    // On a screen 101 wide split at 0.5, the left one covers 0 to 51 and the right one 51 to 101.
    const Vector2 min = toPixels(m_viewport.Min());
    const Vector2 size = toPixels(m_viewport.Max()) - min;
    // At least one pixel, since Aspect and PixelWidthAt divide by the height.
    return {min, {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

bool Camera::Sees(int layer) const {
    return !m_covered && (m_layers.empty() || std::ranges::find(m_layers, layer) != m_layers.end());
}

// An orthographic view is equally high at every distance; a perspective one grows with it, so 60
// degrees at distance 10 give 10 * tan(30°), about 5.77.
float Camera::HalfHeightAt(float distance) const {
    return m_orthographic ? m_orthographicSize : distance * std::tan(m_fieldOfView * kDegToRad / 2);
}

float Camera::PixelWidthAt(float distance) const {
    return 2 * HalfHeightAt(distance) / PixelRect().height;
}

float Camera::DistanceTo(Vector3 world) const {
    return Dot(world - GetNode().Position(), GetNode().Forward());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = GetNode().Rotation().Inverse() * (world - GetNode().Position());
    const float pixel = PixelWidthAt(view.z);
    // In perspective a pixel has no width at distance 0, so such a point goes to the centre
    // instead of being divided by zero. Keeping z lets ScreenToWorldPoint undo the conversion.
    return Vector3(PixelRect().Center() + (pixel != 0 ? view.XY() / pixel : Vector2()), view.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 view((screen.XY() - PixelRect().Center()) * PixelWidthAt(screen.z), screen.z);
    return GetNode().Position() + GetNode().Rotation() * view;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // The sideways step for each unit ahead. With 90 degrees and 1000 pixels of height, a point
    // 500 above the centre gives 500 * 0.002 = 1, a ray at 45 degrees. Orthographic rays are all
    // parallel.
    const Vector2 slope = m_orthographic ? Vector2() : (screen - PixelRect().Center()) * PixelWidthAt(1);
    return {ScreenToWorldPoint(Vector3(screen, m_near)), GetNode().Rotation() * Vector3(slope, 1).Normalized()};
}

Matrix4 Camera::WorldToView() const {
    const Quaternion turn = GetNode().Rotation().Inverse();
    // Turning p - position equals turning both apart, so the translation is the negated position,
    // turned.
    return Matrix4::Compose(turn * -GetNode().Position(), turn, Vector3::One());
}

Matrix4 Camera::Projection() const {
    // Scales the view's upper edge to 1. Depth runs from -1 at near to 1 at far: with planes 1 and
    // 3 the perspective terms are 2 and -3, so z = 3 gives (6 - 3) / 3 = 1.
    const float y = 1 / HalfHeightAt(1);
    const float x = y / Aspect();
    const float range = m_far - m_near;
    if (m_orthographic)
        return Matrix4::Compose({0, 0, -(m_far + m_near) / range}, {}, {x, y, 2 / range});
    return {{x, 0, 0, 0, 0, y, 0, 0, 0, 0, (m_far + m_near) / range, 1, 0, 0, -2 * m_far * m_near / range, 0}};
}

// The name lists keep the order of their enums' values.
void Camera::Describe(Fields& fields) {
    fields.Add("orthographic", m_orthographic);
    fields.Add("orthographicSize", m_orthographicSize);
    fields.Add("fieldOfView", m_fieldOfView);
    fields.Add("near", m_near);
    fields.Add("far", m_far);
    fields.Add("viewport", m_viewport);
    fields.Add("depth", m_depth);
    fields.Add("clear", m_clear, {"color", "depth", "nothing"});
    fields.Add("background", m_background);
    fields.Add("postAntiAliasing", m_postAntiAliasing, {"off", "fast", "low", "medium", "high"});
    fields.Add("layers", m_layers);
}

void Camera::OnEnable() {
    // The scene is given a bare pointer, which OnDisable has to take out again.
    RenderScene::Get().cameras.Add(this);
}

void Camera::OnDisable() {
    RenderScene::Get().cameras.Remove(this);
}

} // namespace engine
