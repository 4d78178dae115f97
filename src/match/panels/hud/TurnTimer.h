#pragma once

#include "foundation/scene/TransformUtil.h"

namespace engine {
class Animation;
class Text;
} // namespace engine

namespace billiards {

/// The shot clock: a ring and a count of whole seconds, which beeps near its end and raises the time-out at 0.
class TurnTimer final : public Component {
public:
    /// Counts down from `iTimeBegin` of a turn of `iTimeTotal` seconds; a start of 0 or less only stops the clock.
    /// Without `bAutoHide` it stays on screen at 0.
    void PlayTimer(int iTimeBegin, int iTimeTotal, bool bAutoHide);
    /// Stops and hides it.
    void StopTimer();
    /// Every start switches this on again.
    void SetSendTimeOut(bool send) { m_bSendTimeOut = send; }
    int GetLeftTime() const { return m_iNowTime; }

    void OnCreate() override;

private:
    void PlayRing(int secondsLeft, int secondsInAll);
    void SetTimerNum(int iNum);
    Routine OnTimer_Refresh();
    void OnTimer_OneSecond();
    void CheckTime();

    Handle<Animation> m_animation;
    Handle<Text> m_textNum;
    int m_iNowTime = 0;
    bool m_bAutoHide = false;
    bool m_bSendTimeOut = true;
};

} // namespace billiards
