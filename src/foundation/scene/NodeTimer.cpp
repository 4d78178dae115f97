/*
 * Runs countdown timers in fixed ticks. Setting or killing a timer only changes its entry in the
 * shared list: OnFrame advances the USING entries and fires the callback, and OnLateFrame removes
 * the KILLED ones and promotes the rest to USING.
 */
#include "foundation/scene/NodeTimer.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace billiards {

bool NodeTimer::SetTimer(int iTimerID, float fTimeITv, int iLoopCount) {
    if (fTimeITv < MIN_TIME_STEP)
        return false;
    // One entry per ID: a restart overwrites the old one, even a killed one, and resets its
    // elapsed time and its state to INIT.
    const auto existing = std::ranges::find(m_allTimerInfo, iTimerID, &TimerInfo::m_iTimerID);
    (existing != m_allTimerInfo.end() ? *existing : m_allTimerInfo.emplace_back()) = {iTimerID, fTimeITv, iLoopCount};
    return true;
}

void NodeTimer::KillTimer(int iTimerID) {
    // Only marked, because erasing during a callback would shift the indexes that Tick is walking.
    const auto timer = std::ranges::find(m_allTimerInfo, iTimerID, &TimerInfo::m_iTimerID);
    if (timer != m_allTimerInfo.end())
        timer->m_eState = State::KILLED;
}

void NodeTimer::KillAllTimer() {
    for (TimerInfo& timer : m_allTimerInfo)
        timer.m_eState = State::KILLED;
}

void NodeTimer::OnFrame() {
    float left = Clock::DeltaTime();
    while (left >= MIN_TIME_STEP && Tick())
        left -= MIN_TIME_STEP;
}

bool NodeTimer::Tick() {
    bool counting = false;
    // By index: the callback may add timers or clear the list.
    for (std::size_t i = 0; i < m_allTimerInfo.size(); ++i) {
        TimerInfo& timer = m_allTimerInfo[i];
        if (timer.m_eState != State::USING)
            continue;
        counting = true;
        timer.m_fNowPassTime += MIN_TIME_STEP;
        if (timer.m_fNowPassTime >= timer.m_fTimeItv)
            Fire(timer);
    }
    return counting;
}

void NodeTimer::Fire(TimerInfo& timer) {
    // Subtracting keeps the overshoot for the next round. A count of 3 reports 2, 1, 0. The kill
    // comes before the callback, so a restart from inside it survives.
    timer.m_fNowPassTime -= timer.m_fTimeItv;
    if (timer.m_iLoopCount > 0 && --timer.m_iLoopCount == 0)
        timer.m_eState = State::KILLED;
    // Copy first: the callback may replace itself.
    if (const CallBack_OnTimer callback = m_callback_onTimer)
        callback(timer.m_iTimerID, timer.m_iLoopCount);
}

void NodeTimer::OnLateFrame() {
    // Erase first, or the loop below would revive killed timers.
    std::erase_if(m_allTimerInfo, [](const TimerInfo& timer) { return timer.m_eState == State::KILLED; });
    for (TimerInfo& timer : m_allTimerInfo)
        timer.m_eState = State::USING;
}

} // namespace billiards
