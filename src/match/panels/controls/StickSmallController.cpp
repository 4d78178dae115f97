/*
 * Turns vertical drags on the wheel into small turns of the stick, while two copies of the ribbed
 * strip scroll as one endless band. An accepted press records the sensitivity and the starting
 * offset. Each drag then becomes a step in the wheel's units, which goes to Tick for the sound, to
 * the stick and to the scroll offset. Drags count only between such a press and its release.
 */
#include "match/panels/controls/StickSmallController.h"

#include "engine/render/Screen.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "match/controller/MatchGuide.h"
#include "match/controller/MatchViews.h"

namespace billiards {
namespace {

constexpr float kWheelDegreesPerScreen = 2;
constexpr float kScreensPerWheelTick = 0.03f;
/// So far from the last tick that the first step of a press always sounds.
constexpr float kFirstWheelTickLead = 1000;

} // namespace

void StickSmallController::OnCreate() {
    TouchControl::OnCreate();
    WaiveDragThreshold();
    m_tsScale0 = Part("WheelMask/scale_0");
    m_tsScale1 = Part("WheelMask/scale_1");
    Refresh();
}

void StickSmallController::Refresh() {
    // An offset of 340 wraps to 8. The second strip then sits one period lower, at -324, and fills
    // the gap below the first.
    if (m_fNowBasePosY < 0 || m_fNowBasePosY > MAX_POS_Y)
        m_fNowBasePosY = Repeat(m_fNowBasePosY, MAX_POS_Y);
    m_tsScale0->SetLocalPosition({0, m_fNowBasePosY, 0});
    m_tsScale1->SetLocalPosition({0, m_fNowBasePosY - MAX_POS_Y, 0});
}

void StickSmallController::EventTrigger_OnPointerDown(const PointerEventData&) {
    if (!MatchGuide::Allows("wheel", "pointer_down"))
        return;
    m_fSensitivityFactor = Sensitivity();
    m_bPointerDown = true;
    m_fLastMoveDirY = 0;
    m_fLastPosY = m_fNowBasePosY;
    m_fLastPlaySoundPosY = m_fNowBasePosY - kFirstWheelTickLead;
}

void StickSmallController::EventTrigger_OnDrag(const PointerEventData& eventData) {
    if (!m_bPointerDown)
        return;
    MatchGuide::Allows("wheel", "pointer_drag");

    const Node& wheel = GetNode();
    // The delta is a direction, not a point, so the transformed origin is subtracted to cancel the
    // node's own position.
    const float step = (wheel.InverseTransformPoint(Vector3(eventData.delta)) - wheel.InverseTransformPoint({})).y;
    Tick(step);
    if (!m_3dStick)
        return;
    // With a height of 1000 and a factor of 1, a step of 100 gives -0.2 degrees.
    m_3dStick->MoveByAngle(-step * kWheelDegreesPerScreen * m_fSensitivityFactor / Screen::Size().y, 0);
    m_fNowBasePosY += step;
    Refresh();
}

void StickSmallController::EventTrigger_OnPointerUp(const PointerEventData&) {
    MatchGuide::Allows("wheel", "pointer_up");
    m_bPointerDown = false;
}

void StickSmallController::Tick(float step) {
    // Unlike m_fNowBasePosY this sum is never wrapped, since a jump of a whole period would pass
    // for distance travelled.
    m_fLastPosY += step;
    // The last step is 0 after a press, so the first step can't count as a reversal.
    const bool reversed = step * m_fLastMoveDirY < 0;
    if (reversed || std::abs(m_fLastPosY - m_fLastPlaySoundPosY) / Screen::Size().y >= kScreensPerWheelTick) {
        BLD_SoundManage::PlayEffectSound("sound_8ball_adjust");
        m_fLastPlaySoundPosY = m_fLastPosY;
    }
    m_fLastMoveDirY = step;
}

} // namespace billiards
