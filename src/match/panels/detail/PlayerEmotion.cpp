/*
 * Sends a prop to the seat in LocalTablePos and then blocks its button for a while. The optional
 * send time is the whole state of the rest: a click sets it, OnFrame refreshes the mask as long as
 * it is set, and Refresh clears it at the end.
 */
#include "match/panels/detail/PlayerEmotion.h"

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/util/CommonMethod.h"
#include "match/controller/MatchListener.h"

namespace billiards {

void PlayerEmotion::OnCreate() {
    GetNode().GetComponent<Button>()->onClick.Add(this, [this] { OnClick_SendEmotion(); });
}

void PlayerEmotion::SetProp(const Prop& prop) {
    FaceID = prop.id;
    CommonMethod::ChangeSpriteFromAssets(Part<Image>("icon"), prop.IconName(), true);
}

void PlayerEmotion::OnClick_SendEmotion() {
    if (m_fLastSendTime)
        return;
    m_fLastSendTime = Clock::RealTime();
    MatchListener::Instance->CallBack_SendFaceAni(FaceID, LocalTablePos);
}

void PlayerEmotion::OnFrame() {
    if (m_fLastSendTime)
        Refresh();
}

float PlayerEmotion::RestLeft() const {
    // Two seconds after a throw this is 1 - 2 / 5 = 0.6.
    return m_fLastSendTime ? Clamp01(1 - static_cast<float>(Clock::RealTime() - *m_fLastSendTime) / COLDING_TIME) : 0;
}

void PlayerEmotion::Refresh() {
    const float restLeft = RestLeft();
    // The exact comparison works because the clamp yields 0 itself once the five seconds are over.
    const bool ready = restLeft == 0;
    if (ready)
        m_fLastSendTime.reset();
    GetNode().GetComponent<Button>()->SetInteractable(ready);
    GetNode().GetComponent<Image>()->SetTouchable(ready);
    const Handle<Image> mask = Part<Image>("mask");
    mask->GetNode().SetActive(!ready);
    mask->SetFillAmount(restLeft);
}

} // namespace billiards
