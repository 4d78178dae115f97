/*
 * Turns gestures into a queue of pointer events and posts one of them to Input each frame, so a
 * press and its release fall in different frames. Press and MoveTo leave their point in m_end,
 * where the next move or release begins.
 */
#include "engine/app/Finger.h"

#include "engine/app/AppSettings.h"
#include "engine/app/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenPoints.h"

#include <algorithm>

namespace engine {

Handle<Node> Finger::FindShown(std::string_view path) {
    const Handle<Node> node = World::Current().Find(path);
    return node && node->IsActiveInHierarchy() ? node : nullptr;
}

Vector2 Finger::PointOf(const Node& node) {
    if (node.GetComponentInParent<Canvas>())
        return ScreenCenterOf(node);
    return Camera::Main()->WorldToScreenPoint(node.Position()).XY();
}

void Finger::Tap(Vector2 point) {
    Press(point);
    Release();
}

void Finger::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Finger::Press(Vector2 point) {
    m_end = point;
    m_steps.push_back({InputEvent::Type::PointerDown, point});
}

void Finger::MoveTo(Vector2 point, float seconds) {
    // At 60 frames a second, 0.3 s makes 18 moves, the last exactly on the point. Zero seconds
    // still makes one.
    const float frames = std::max(std::round(seconds * AppSettings::kDefaultFrameRate), 1.0f);
    for (int frame = 1; frame < frames; ++frame)
        m_steps.push_back({InputEvent::Type::PointerMove, Mix(m_end, point, static_cast<float>(frame) / frames)});
    m_steps.push_back({InputEvent::Type::PointerMove, point});
    m_end = point;
}

void Finger::Release() {
    m_steps.push_back({InputEvent::Type::PointerUp, m_end});
}

void Finger::OnFrame() {
    // Stays true for one call after the last event is posted, because Input hands that on only
    // when the next frame begins.
    m_undelivered = !m_steps.empty();
    if (m_undelivered) {
        Input::Get().Post(m_steps.front());
        m_steps.pop_front();
    }
}

} // namespace engine
