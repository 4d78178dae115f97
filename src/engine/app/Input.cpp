/*
 * Events wait in a queue until a frame begins. Each one that passes the filter then updates the
 * pressed state, goes to PointerSystem, and is kept for that frame's queries. LosePointer empties
 * the queue early by the same path.
 */
#include "engine/app/Input.h"

#include "engine/ui/input/PointerSystem.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

void HandToInterface(const InputEvent& event) {
    PointerSystem& pointer = PointerSystem::Get();
    switch (event.type) {
    case InputEvent::Type::PointerMove: pointer.PointerMove(event.position); break;
    case InputEvent::Type::PointerDown: pointer.PointerDown(event.position); break;
    case InputEvent::Type::PointerUp: pointer.PointerUp(event.position); break;
    case InputEvent::Type::Scroll: pointer.Scroll(event.scroll); break;
    case InputEvent::Type::KeyDown: pointer.KeyDown(event.key); break;
    case InputEvent::Type::Text: pointer.TextInput(event.text); break;
    }
}

} // namespace

bool Input::Happened(InputEvent::Type type) const {
    return std::ranges::find(m_thisFrame, type, &InputEvent::type) != m_thisFrame.end();
}

void Input::LosePointer() {
    // A press still queued must reach the interface before the cancelling, or it would start
    // afterwards and stay down.
    HandOver();
    m_down = false;
    PointerSystem::Get().LosePointer();
}

void Input::OnFrameBegin() {
    m_thisFrame.clear();
    HandOver();
}

void Input::HandOver() {
    // The queue is emptied before the loop, so an event posted by a handler waits for the next
    // hand-over and cannot disturb this one.
    for (InputEvent& event : std::exchange(m_queue, {})) {
        if (m_filter && m_filter(event))
            continue;
        Track(event);
        HandToInterface(event);
        m_thisFrame.push_back(std::move(event));
    }
}

void Input::Track(const InputEvent& event) {
    if (!event.HasPosition())
        return;
    if (event.type != InputEvent::Type::PointerMove)
        m_down = event.type == InputEvent::Type::PointerDown;
}

} // namespace engine
