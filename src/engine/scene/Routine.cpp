/*
 * Steps coroutines from outside: a Wait notes the frame and time at which it was made, and Advance
 * resumes a routine once that wait is over or the routine it awaits has ended.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Wait::Wait(Kind kind, float seconds)
    : m_kind(kind), m_frame(Clock::FrameCount()),
      m_until((kind == Kind::RealTime ? Clock::RealTime() : Clock::Time()) + seconds) {}

bool Wait::IsOver(bool endOfFrame) const {
    if (m_kind == Kind::EndOfFrame)
        return endOfFrame;
    // The frame test makes even a wait of 0 seconds last until the next frame.
    return !endOfFrame && Clock::FrameCount() > m_frame &&
           HasReached(m_kind == Kind::RealTime ? Clock::RealTime() : Clock::Time(), m_until);
}

void Routine::Advance(bool endOfFrame) {
    if (IsDone())
        return;
    promise_type& promise = m_coroutine.promise();
    if (promise.started && !promise.inner.m_coroutine && !promise.wait.IsOver(endOfFrame))
        return;
    promise.started = true;
    do {
        promise.inner.Advance(endOfFrame);
        if (!promise.inner.IsDone())
            return;
        // Emptied before resuming, so that a filled inner afterwards means a newly awaited
        // routine, which starts in this same call.
        promise.inner = {};
        m_coroutine.resume();
        if (promise.error)
            std::rethrow_exception(promise.error);
    } while (promise.inner.m_coroutine);
}

} // namespace engine
