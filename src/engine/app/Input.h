#pragma once

#include "engine/app/InputEvent.h"
#include "engine/scene/World.h"

namespace engine {

/// Takes events from the window or a virtual finger and, at the start of the next frame, hands them in order to the
/// interface.
class Input : public Service {
public:
    static Input& Get() { return World::Current().Get<Input>(); }

    void Post(InputEvent event) { m_queue.push_back(std::move(event)); }

    /// The filter sees every event first, and keeps it from the game by returning true.
    void SetFilter(std::function<bool(const InputEvent&)> filter) { m_filter = std::move(filter); }

    bool IsPointerDown() const { return m_down; }
    /// These tell of the current frame. Going down and up can share one.
    bool PointerWentDown() const { return Happened(InputEvent::Type::PointerDown); }
    bool PointerWentUp() const { return Happened(InputEvent::Type::PointerUp); }

    /// For a window that has lost the pointer, as a hidden one does: hands on what came before, then ends the press at
    /// once, cancelled (see PointerSystem::LosePointer). Releases that follow belong to that press and change nothing.
    void LosePointer();

    void OnFrameBegin() override;

private:
    bool Happened(InputEvent::Type type) const;
    void HandOver();
    void Track(const InputEvent& event);

    std::function<bool(const InputEvent&)> m_filter;
    std::vector<InputEvent> m_queue;
    std::vector<InputEvent> m_thisFrame;
    bool m_down = false;
};

} // namespace engine
