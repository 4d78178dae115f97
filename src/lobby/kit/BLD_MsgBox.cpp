/*
 * Shows a message as a dialog or as a tip strip and, for the timed types, runs a count by the
 * second. CallVisible is the way in and out: it picks the form from the message type and starts
 * the CountDown routine. A tap on a button and a count that runs out both end in HideThenRun,
 * which closes the box before the handler runs. OnCreate has to come first, as it finds the parts
 * and records the designed look that ShowDialog restores.
 */
#include "lobby/kit/BLD_MsgBox.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/scene/TransformUtil.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/kit/PopIn.h"
#include "lobby/kit/Wording.h"

#include <fmt/core.h>

namespace billiards {
namespace {

/// The dots of an animated tip run through 0, 1, 2 and 3.
constexpr int kDotPhases = 4;

// Relies on the order of the enumerators: MESSAGE_TIP and whatever follows it are shown as strips.
bool IsTipType(MsgBoxType type) {
    return type >= MsgBoxType::MESSAGE_TIP;
}

bool IsTimedType(MsgBoxType type) {
    using enum MsgBoxType;
    return type == MESSAGE_ASK_TIMER || type == MESSAGE_WORING_TIMER || type == MESSAGE_TIP_TIMER ||
           type == MESSAGE_TIP_ANI;
}

} // namespace

void BLD_MsgBox::OnCreate() {
    m_goMsgPannel = TransformUtil::getChildTrans(*this, "Msg");
    m_goMsgPannelInfoRoot = TransformUtil::getChildTrans(m_goMsgPannel, "Root");
    m_textMsgBox = TransformUtil::getComponent<Text>(m_goMsgPannelInfoRoot, "Text");
    m_btnConfirm = TransformUtil::getChildTrans(m_goMsgPannelInfoRoot, "BtnConfirm");
    m_btnCancel = TransformUtil::getChildTrans(m_goMsgPannelInfoRoot, "BtnCancel");
    m_imgConfirmWord = TransformUtil::getComponent<Image>(m_btnConfirm, "ImgConfirm");
    m_imgCancelWord = TransformUtil::getComponent<Image>(m_btnCancel, "ImgCancel");
    m_goTipPannel = TransformUtil::getChildTrans(*this, "Tips");
    m_textTips = TransformUtil::getComponent<Text>(m_goTipPannel, "Bg/Text");

    // A confirm button that stands alone keeps its designed height and moves to x = 0.
    m_ptConfirmOnly = m_ptConfirmDefault = m_btnConfirm->LocalPosition();
    m_ptConfirmOnly.x = 0;
    // Read here, before a caller can put other word sprites on the buttons.
    m_strDefaultConfirmWordImgName = m_imgConfirmWord->GetSprite()->Name();
    m_strDefaultCancelWordImgName = m_imgCancelWord->GetSprite()->Name();

    m_btnConfirm->GetComponent<Button>()->onClick.Add(this, [this] {
        BLD_SoundManage::PlayBtnSound();
        CallClickConfirm();
    });
    m_btnCancel->GetComponent<Button>()->onClick.Add(this, [this] {
        BLD_SoundManage::PlayBtnSound();
        CallClickCancel();
    });
}

// An empty name leaves that button's sprite as it is.
void BLD_MsgBox::SetMsgBoxBtnName(const std::string& confirmName, const std::string& cancelName, const std::string&) {
    if (!confirmName.empty())
        ShowWordSprite(m_imgConfirmWord, confirmName);
    if (!cancelName.empty())
        ShowWordSprite(m_imgCancelWord, cancelName);
}

void BLD_MsgBox::CallVisible(bool bVisible) {
    m_bShow = bVisible;
    // Hiding the node stops the count-down with it.
    GetNode().SetActive(bVisible);
    if (!bVisible)
        return;

    m_strMsg = WithLineBreaks(m_strMsg);
    if (IsTipType(m_iMsgBoxType))
        ShowTip();
    else
        ShowDialog();
    if (IsTimedType(m_iMsgBoxType)) {
        // A count of zero or less would confirm the box at the first tick, so the default takes
        // its place.
        if (m_iCDTime <= 0)
            m_iCDTime = kDefaultCountDownSeconds;
        RefreshTimeText();
        StartRoutine(CountDown());
    }
}

void BLD_MsgBox::HideThenRun(SEL_MenuHandler handler) {
    CallVisible(false);
    if (handler)
        handler();
}

void BLD_MsgBox::ShowTip() {
    m_goMsgPannel->SetActive(false);
    m_goTipPannel->SetActive(true);
    m_textTips->SetText(m_strMsg);
}

void BLD_MsgBox::ShowDialog() {
    // Names set before the box is shown are overwritten here, so a caller's own names have to
    // follow the showing.
    SetMsgBoxBtnName(m_strDefaultConfirmWordImgName, m_strDefaultCancelWordImgName, "");
    m_goTipPannel->SetActive(false);
    m_goMsgPannel->SetActive(true);
    m_textMsgBox->SetText(m_strMsg);
    PopIn(m_goMsgPannelInfoRoot);

    const bool asks = m_iMsgBoxType == MsgBoxType::MESSAGE_ASK || m_iMsgBoxType == MsgBoxType::MESSAGE_ASK_TIMER;
    // A question that is flagged with a close button gets the confirm button alone.
    const bool withCancel = asks && !m_bWithCloseBtn;
    m_btnCancel->SetActive(withCancel);
    m_btnConfirm->SetLocalPosition(withCancel ? m_ptConfirmDefault : m_ptConfirmOnly);
}

// A text "Wait" with 3 seconds left reads "Wait(3)"; as an animated tip with a count of 6 it gets
// 6 % 4 = 2 dots. Timed dialogs count without showing the number.
void BLD_MsgBox::RefreshTimeText() {
    if (m_iMsgBoxType == MsgBoxType::MESSAGE_TIP_TIMER)
        m_textTips->SetText(fmt::format("{}({})", m_strMsg, m_iCDTime));
    else if (m_iMsgBoxType == MsgBoxType::MESSAGE_TIP_ANI)
        m_textTips->SetText(m_strMsg + std::string(m_iCDTime % kDotPhases, '.'));
}

// The loop has no end of its own; it stops when the node is hidden.
Routine BLD_MsgBox::CountDown() {
    while (true) {
        co_await Wait::Seconds(1);
        UpdateTimer();
    }
}

// An animated tip counts up from a positive start, so it does not confirm itself and stays until
// something else hides it. The other timed types count down: from 3, the confirm handler runs at
// the third tick.
void BLD_MsgBox::UpdateTimer() {
    m_iCDTime += m_iMsgBoxType == MsgBoxType::MESSAGE_TIP_ANI ? 1 : -1;
    RefreshTimeText();
    if (m_iCDTime <= 0)
        CallClickConfirm();
}

} // namespace billiards
