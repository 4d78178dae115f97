#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include <deque>
#include <functional>
#include <string>

namespace engine {

class Component;

/// Whether a time has come, allowing for the rounding of summed frame times: sixty frames of 1/60 s make a second.
constexpr bool HasReached(double now, double due) {
    return now + 1e-5 >= due;
}

/// Runs the timed calls and routines of all components; see Component for their rules.
class Scheduler {
public:
    /// An interval of 0 means once.
    void AddCall(Component& owner, float delay, float interval, std::function<void()> call, std::string_view name);
    void AddRoutine(Component& owner, Routine routine, std::string_view name);
    /// An empty name stands for all of the owner's.
    void CancelCalls(const Component& owner, std::string_view name);
    void StopRoutines(const Component& owner, std::string_view name);
    bool HasCall(const Component& owner, std::string_view name) const;
    bool HasRoutine(const Component& owner, std::string_view name) const;

    void RunCalls();
    void RunRoutines(bool endOfFrame);
    /// Frees what has ended. Never from inside a callback: that may be the one to go.
    void Purge();

private:
    struct Task {
        /// Emptied to end the task.
        Handle<Component> owner;
        std::string name;

        bool Matches(const Component& component, std::string_view wanted) const {
            return owner == &component && (wanted.empty() || name == wanted);
        }
    };
    struct TimedCall : Task {
        double due = 0;
        float interval = 0;
        std::function<void()> call;
    };
    struct RunningRoutine : Task {
        Routine routine;
    };

    static void Advance(RunningRoutine& task, bool endOfFrame);

    // Deques, because tasks are added while one of them runs.
    std::deque<TimedCall> m_calls;
    std::deque<RunningRoutine> m_routines;
};

} // namespace engine
