/*
 * Keeps the timed calls and routines of components and runs those that are due. Ending a task only
 * empties its owner; the entry stays in its deque, skipped by each pass, until Purge erases it.
 * That lets a callback cancel any task, its own included, while a pass is under way.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {

void Scheduler::AddCall(Component& owner, float delay, float interval, std::function<void()> call,
                        std::string_view name) {
    m_calls.push_back({{&owner, std::string(name)}, Clock::Time() + delay, interval, std::move(call)});
}

void Scheduler::AddRoutine(Component& owner, Routine routine, std::string_view name) {
    m_routines.push_back({{&owner, std::string(name)}, std::move(routine)});
    // The first step runs at once, up to the first wait, so a short routine may have ended before
    // this returns.
    Advance(m_routines.back(), false);
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
    for (Task& task : m_calls)
        if (task.Matches(owner, name))
            task.owner = nullptr;
}

void Scheduler::StopRoutines(const Component& owner, std::string_view name) {
    for (Task& task : m_routines)
        if (task.Matches(owner, name))
            task.owner = nullptr;
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(m_calls, [&](const Task& task) { return task.Matches(owner, name); });
}

bool Scheduler::HasRoutine(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(m_routines, [&](const Task& task) { return task.Matches(owner, name); });
}

void Scheduler::RunCalls() {
    const double now = Clock::Time();
    // The count is taken beforehand, so calls added by a callback wait for the next pass.
    for (std::size_t i = 0, count = m_calls.size(); i < count; ++i) {
        TimedCall& task = m_calls[i];
        if (!task.owner || !HasReached(now, task.due))
            continue;
        // A repeating call keeps its beat, but does not make up for beats lost in a long frame.
        if (task.interval > 0)
            task.due = std::max(task.due + task.interval, now);
        else
            task.owner = nullptr;
        // The task is updated before its call runs. With due 1.0 and interval 0.5, a pass at 1.2
        // sets 1.5, but one at 2.7 sets 2.7 and drops the beats between. A single call has already
        // ended here, so its callback can add it anew under the same name.
        Guarded(task.call);
    }
}

void Scheduler::RunRoutines(bool endOfFrame) {
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i)
        if (m_routines[i].owner)
            Advance(m_routines[i], endOfFrame);
}

void Scheduler::Advance(RunningRoutine& task, bool endOfFrame) {
    // A step that fails ends the routine just as reaching its end does.
    if (!Guarded([&] { task.routine.Advance(endOfFrame); }) || task.routine.IsDone())
        task.owner = nullptr;
}

void Scheduler::Purge() {
    const auto hasEnded = [](const Task& task) { return !task.owner; };
    std::erase_if(m_calls, hasEnded);
    std::erase_if(m_routines, hasEnded);
}

} // namespace engine
