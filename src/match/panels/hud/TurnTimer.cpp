/*
 * Counts a turn down in whole seconds with a number, a ring animation and a beep near the end.
 * PlayTimer sets the start and launches a routine, which lowers the number each second and lets
 * CheckTime end the count.
 */
#include "match/panels/hud/TurnTimer.h"

#include "engine/animation/clip/Animation.h"
#include "engine/ui/Text.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "match/state/MatchDefine.h"

namespace billiards {
namespace {

constexpr int kFirstBeepSecond = 5;

} // namespace

void TurnTimer::OnCreate() {
    m_animation = TransformUtil::getComponent<Animation>(*this, "bg");
    m_textNum = TransformUtil::getComponent<Text>(*this, "TextNum");
    StopTimer();
}

void TurnTimer::PlayTimer(int iTimeBegin, int iTimeTotal, bool bAutoHide) {
    if (iTimeBegin <= 0)
        return StopTimer();
    GetNode().SetActive(true);
    m_bSendTimeOut = true;
    m_bAutoHide = bAutoHide;
    // A start above the total is cut to it, so the ring begins at its first frame.
    m_iNowTime = std::min(iTimeBegin, iTimeTotal);
    PlayRing(m_iNowTime, iTimeTotal);
    SetTimerNum(m_iNowTime);
    // Without this, a restart would leave two loops counting the same number down.
    StopRoutines();
    StartRoutine(OnTimer_Refresh());
}

void TurnTimer::StopTimer() {
    GetNode().SetActive(false);
    m_animation->Stop();
    StopRoutines();
}

void TurnTimer::PlayRing(int secondsLeft, int secondsInAll) {
    // At least 1, so that a total of 0 can't divide by zero below.
    const float total = std::max(static_cast<float>(secondsInAll), 1.0f);
    for (AnimationState& state : m_animation->States()) {
        const float length = state.Clip()->Length();
        state.speed = length / (total + 1);
        // With 5 of 20 seconds left, the ring starts three quarters of the way through.
        state.time = Clamp01(1 - static_cast<float>(secondsLeft) / total) * length;
    }
    m_animation->Play();
    m_animation->Sample();
}

void TurnTimer::SetTimerNum(int iNum) {
    m_textNum->SetText(std::to_string(iNum));
}

Routine TurnTimer::OnTimer_Refresh() {
    for (;;) {
        co_await Wait::Seconds(1);
        OnTimer_OneSecond();
    }
}

void TurnTimer::OnTimer_OneSecond() {
    SetTimerNum(--m_iNowTime);
    if (m_iNowTime >= 0 && m_iNowTime <= kFirstBeepSecond)
        BLD_SoundManage::PlayEffectSound("sound_8ball_countdown");
    CheckTime();
}

void TurnTimer::CheckTime() {
    if (m_iNowTime > 0)
        return;
    StopRoutines();
    if (m_bAutoHide)
        StopTimer();
    // The message goes last, so a clock that a receiver starts in response isn't stopped by the
    // lines above.
    if (m_bSendTimeOut)
        InsideMsgUtil::SendInsideMsg(MatchDefine::TIME_END);
}

} // namespace billiards
