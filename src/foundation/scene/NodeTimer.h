#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <vector>

namespace billiards {

/// The numbered timers of one node, which share one callback. They count game time from the frame after they are set,
/// and hiding the node drops them. Use it through CommonExtensions.
class NodeTimer final : public Component {
public:
    using CallBack_OnTimer = std::function<void(int iTimerID, int iLeftLoopCount)>;

    /// All timers advance together in ticks of this many seconds, so they fire in time order within a frame.
    static constexpr float MIN_TIME_STEP = 0.0001f;

    void SetCallBack(CallBack_OnTimer callback) { m_callback_onTimer = std::move(callback); }
    /// Starts or restarts a timer; a loop count of 0 or less is endless. False for an interval below one tick.
    bool SetTimer(int iTimerID, float fTimeITv, int iLoopCount);
    void KillTimer(int iTimerID);
    void KillAllTimer();

    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { m_allTimerInfo.clear(); }

private:
    enum class State { INIT, USING, KILLED };

    struct TimerInfo {
        int m_iTimerID = 0;
        float m_fTimeItv = 0;
        int m_iLoopCount = 0;
        float m_fNowPassTime = 0;
        State m_eState = State::INIT;
    };

    /// False when no timer counts any more.
    bool Tick();
    void Fire(TimerInfo& timer);

    std::vector<TimerInfo> m_allTimerInfo;
    CallBack_OnTimer m_callback_onTimer;
};

} // namespace billiards
