#pragma once

#include "engine/app/InputEvent.h"
#include "engine/scene/World.h"

#include <deque>

namespace engine {

/// A finger for scripts, tests and the automatic player. Gestures queue up and play out over the coming frames, as the
/// same events that a mouse makes. Points are screen pixels.
class Finger : public Service {
public:
    static constexpr float kDragSeconds = 0.3f;

    static Finger& Get() { return World::Current().Get<Finger>(); }

    /// The active node that World::Find gives for a name or path, or empty.
    static Handle<Node> FindShown(std::string_view path);
    /// Where a node is seen: the middle of an interface node, or a world node's position in the main camera.
    static Vector2 PointOf(const Node& node);

    void Tap(Vector2 point);
    void Tap(const Node& node) { Tap(PointOf(node)); }
    void Drag(Vector2 from, Vector2 to, float seconds = kDragSeconds);

    /// The parts of a gesture. Seconds are counted in frames of 1/60 s.
    void Press(Vector2 point);
    void MoveTo(Vector2 point, float seconds = kDragSeconds);
    void Release();

    /// Until the game has had the last event.
    bool IsBusy() const { return !m_steps.empty() || m_undelivered; }

    void OnFrame() override;

private:
    std::deque<InputEvent> m_steps;
    Vector2 m_end;
    bool m_undelivered = false;
};

} // namespace engine
