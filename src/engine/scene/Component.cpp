/*
 * Takes a component from creation through activation to retirement, and hands its timed calls and
 * routines to the current World's scheduler. Create, SetEnabled and Retire only change flags and
 * then call FollowActivation, which compares them with the last known state and runs OnEnable or
 * OnDisable on a change.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    FollowActivation();
}

void Component::Destroy() {
    World::Current().m_doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (m_retired)
        return;
    // Retiring comes first, so OnDisable and OnDestroy run while the component is still attached
    // and has not expired.
    Retire();
    Expire();
    m_node->Detach(*this);
}

void Component::CallAfter(float seconds, std::function<void()> call, std::string_view name) {
    World::Current().m_scheduler->AddCall(*this, seconds, 0, std::move(call), name);
}

void Component::CallEvery(float firstDelay, float interval, std::function<void()> call, std::string_view name) {
    // CallAfter passes an interval of 0 for a single call, so a repeating one is kept just above
    // it.
    constexpr float kEveryFrame = 1e-6f;
    World::Current().m_scheduler->AddCall(*this, firstDelay, std::max(interval, kEveryFrame), std::move(call), name);
}

void Component::CancelCalls(std::string_view name) {
    World::Current().m_scheduler->CancelCalls(*this, name);
}

bool Component::HasCall(std::string_view name) const {
    return World::Current().m_scheduler->HasCall(*this, name);
}

void Component::StartRoutine(Routine routine, std::string_view name) {
    if (!IsAlive() || !m_node->IsActiveInHierarchy())
        return Log::Warning("A routine cannot start on the inactive node {}", m_node->Name());
    m_hadRoutines = true;
    World::Current().m_scheduler->AddRoutine(*this, std::move(routine), name);
}

void Component::StopRoutines(std::string_view name) {
    if (m_hadRoutines)
        World::Current().m_scheduler->StopRoutines(*this, name);
}

bool Component::HasRoutine(std::string_view name) const {
    return World::Current().m_scheduler->HasRoutine(*this, name);
}

bool Component::CallMethod(std::string_view method, std::string_view argument) {
    const Fields fields(*this);
    const Fields::Call* call = fields.FindMethod(method);
    if (call)
        Guarded([&] { (*call)(std::string(argument)); });
    // True means that the method was found, even if it threw.
    return call != nullptr;
}

void Component::Create() {
    if (m_retired)
        return;
    World::Current().Enlist(*this);
    Guarded([this] { OnCreate(); });
    // Set only after OnCreate, so a SetEnabled inside it changes the flag alone and OnEnable waits
    // for the set-up to finish.
    m_created = true;
    FollowActivation();
}

void Component::FollowActivation() {
    const bool running = m_created && m_enabled && !m_retired && m_node->IsActiveInHierarchy();
    if (running == m_running)
        return;
    // Stored before the callback, so a SetEnabled made within it compares against the new state.
    m_running = running;
    if (running && !m_started)
        World::Current().m_unstarted.emplace_back(this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(m_retired, true))
        return;
    // With the retired flag set this can only switch off, so OnDisable precedes OnDestroy; a
    // component that was never created gets neither.
    FollowActivation();
    if (m_created)
        Guarded([this] { OnDestroy(); });
}

} // namespace engine
