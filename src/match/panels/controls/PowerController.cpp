/*
 * Turns the finger's height on the track into a power from 0 to 1, and its release into a shot.
 * Press and drag share FollowFinger, which sets the knob and the power together so that they
 * agree. The release passes on the last power and then resets both. While the guide is showing,
 * the shot goes straight to the match listener; otherwise it is sent as an inside message.
 */
#include "match/panels/controls/PowerController.h"

#include "engine/ui/ScreenPoints.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "match/controller/MatchGuide.h"
#include "match/controller/MatchListener.h"
#include "match/state/MatchDefine.h"

namespace billiards {
namespace {

// In the units of the knob's parent. Power grows downwards.
constexpr float kKnobRestY = 6;
constexpr float kKnobFullPowerY = 0;
// Comes to 3.77, so the power stays 0 until the finger is below 2.23 and is full from -3.77 down.
constexpr float kKnobAboveFinger = (kKnobRestY - kKnobFullPowerY) * 0.5f + 0.77f;

} // namespace

void PowerController::OnCreate() {
    TouchControl::OnCreate();
    WaiveDragThreshold();
    m_goPowerMoveNode = Part("club/eff_jindu_mask/jindu_position");
    ResetPowerPos();
}

void PowerController::ResetPowerPos() {
    m_fPowerPercent = 0;
    m_bPointerDown = false;
    m_goPowerMoveNode->SetLocalPosition({0, kKnobRestY, 0});
}

void PowerController::EventTrigger_OnPointerDown(const PointerEventData& eventData) {
    // A refused press leaves the flag unset, so the drags and the release that follow it do
    // nothing.
    if (!MatchGuide::Allows("power", "pointer_down"))
        return;
    m_bPointerDown = true;
    FollowFinger(eventData.position);
}

void PowerController::EventTrigger_OnDrag(const PointerEventData& eventData) {
    if (m_bPointerDown)
        FollowFinger(eventData.position);
}

void PowerController::EventTrigger_OnPointerUp(const PointerEventData& eventData) {
    // A press cut short, as by hiding the window, is no shot: the player let go of nothing.
    if (m_bPointerDown && !eventData.cancelled)
        Release(m_fPowerPercent);
    // Runs for cancelled and refused presses too, so that the knob goes back to rest in each case.
    ResetPowerPos();
}

void PowerController::FollowFinger(Vector2 screenPoint) {
    const float fingerY = ScreenPointToLocalPoint(*m_goPowerMoveNode->Parent(), screenPoint).y;
    const float knobY = Clamp(fingerY + kKnobAboveFinger, kKnobFullPowerY, kKnobRestY);
    m_goPowerMoveNode->SetLocalPosition({0, knobY, 0});
    // A knob at 1.5 gives (6 - 1.5) / 6 = 0.75.
    m_fPowerPercent = (kKnobRestY - knobY) / (kKnobRestY - kKnobFullPowerY);
}

// The cancel limit applies only outside the guide, which is given the power to judge for itself.
void PowerController::Release(float power) const {
    if (MatchGuide::IsShowingGuide()) {
        // The bus has no receivers until the guide ends.
        if (MatchGuide::Allows("power", "pointer_up", power))
            MatchListener::Instance->PlayerShoot(power, false);
    } else if (power > kCancelPower) {
        InsideMsgUtil::SendInsideMsg(MatchDefine::DRAG_TO_SHOOT, power);
    }
}

} // namespace billiards
