/*
 * Runs a message box that shows either a message area with buttons or a tip with text alone.
 * CallVisible picks the layout from the type, text and count held in the base class, and starts a
 * timer for the kinds that need one. UpdateTimer then counts down and ends the box as if a button
 * had been pressed. Hiding resets the layout and cancels the timer, so the next showing starts
 * from a known state.
 */
#include "shell/panels/MsgBoxPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "resources/msgbox/CMsgBox.h"
#include "shell/scene/UIRoot.h"

namespace billiards {
namespace {

using enum MsgBoxType;

constexpr Vector3 kConfirmBesideCancel{-120, -100, 0};
constexpr int kMostDots = 3;

bool EndsByConfirming(MsgBoxType type) {
    return type == MESSAGE_ASK_TIMER || type == MESSAGE_WORING_TIMER;
}

} // namespace

Handle<MsgBoxPanel> MsgBoxPanel::Install(std::string_view templatePath) {
    const Handle<Node> node = UIRoot::Place(templatePath, UIRoot::kTopLayer);
    // "Prefabs/MsgBoxPanel" gives "MsgBoxPanel"; a path without a slash is kept whole, because
    // npos + 1 wraps to 0.
    node->SetName(std::string(templatePath.substr(templatePath.rfind('/') + 1)));
    node->SetActive(false);
    auto panel = node->GetComponent<MsgBoxPanel>();
    CMsgBox::ShareMsgBox().ImpMsgBox(panel);
    return panel;
}

void MsgBoxPanel::Describe(Fields& fields) {
    fields.Add("objMsg", objMsg);
    fields.Add("msgLabel", msgLabel);
    fields.Add("confirmBtn", confirmBtn);
    fields.Add("cancelBtn", cancelBtn);
    fields.Add("closeBtn", closeBtn);
    fields.Add("objTips", objTips);
    fields.Add("tipsLabel", tipsLabel);
}

void MsgBoxPanel::OnCreate() {
    confirmBtn->onClick.Add(this, &MsgBoxPanel::ClickDetermineHandler);
    cancelBtn->onClick.Add(this, &MsgBoxPanel::ClickCancelHandler);
    closeBtn->onClick.Add(this, &MsgBoxPanel::ClickCancelHandler);
}

void MsgBoxPanel::UpdateTimer() {
    // This kind returns before the countdown, so it stays until something else hides it. Here the
    // count only runs upwards: 3, 4, 5 show one, two and three dots.
    if (m_iMsgBoxType == MESSAGE_TIP_ANI) {
        tipsLabel->SetText(m_strMsg + std::string(m_iCDTime++ % kMostDots + 1, '.'));
        return;
    }
    if (m_iMsgBoxType == MESSAGE_TIP_TIMER)
        tipsLabel->SetText(fmt::format("{}({})", m_strMsg, m_iCDTime));
    // From 3, the ticks leave 2, 1 and 0, and the third one ends the box; a timed tip shows 3, 2,
    // 1 on the way.
    if (m_iCDTime > 0 && --m_iCDTime > 0)
        return;
    // Stops the ticks before the press is passed on, so that a timer started as a result of it is
    // not cancelled here.
    CancelCalls();
    if (EndsByConfirming(m_iMsgBoxType))
        CallClickConfirm();
    else
        CallClickCancel();
}

void MsgBoxPanel::CallVisible(bool bVisible) {
    m_bShow = bVisible;
    GetNode().SetActive(bVisible);
    if (!bVisible) {
        ClearLayout();
        CancelCalls();
        return;
    }
    switch (m_iMsgBoxType) {
    case MESSAGE_ASK:
    case MESSAGE_ASK_TIMER: ShowMessage(m_bWithCloseBtn, !m_bWithCloseBtn); break;
    case MESSAGE_WORNING:
    case MESSAGE_WORING_TIMER: ShowMessage(false, false); break;
    case MESSAGE_TIP:
    case MESSAGE_TIP_TIMER:
    case MESSAGE_TIP_ANI: ShowTip(); break;
    }
    if (EndsByConfirming(m_iMsgBoxType) || m_iMsgBoxType == MESSAGE_TIP_TIMER || m_iMsgBoxType == MESSAGE_TIP_ANI)
        StartTimer();
}

void MsgBoxPanel::HideAndRun(SEL_MenuHandler handler) {
    // Hiding comes first; the other way round, a box shown by the handler would be hidden at once.
    CallVisible(false);
    if (handler)
        handler();
}

void MsgBoxPanel::ClearLayout() {
    objMsg->SetActive(false);
    objTips->SetActive(false);
    msgLabel->SetText({});
    tipsLabel->SetText({});
    closeBtn->GetNode().SetActive(true);
    cancelBtn->GetNode().SetActive(true);
    // ShowMessage moves this button only when there is no cancel button, and relies on this reset
    // for the other case.
    confirmBtn->GetNode().SetLocalPosition(kConfirmBesideCancel);
}

void MsgBoxPanel::ShowMessage(bool withClose, bool withCancel) {
    objMsg->SetActive(true);
    objTips->SetActive(false);
    msgLabel->SetText(m_strMsg);
    closeBtn->GetNode().SetActive(withClose);
    cancelBtn->GetNode().SetActive(withCancel);
    if (!withCancel)
        confirmBtn->GetNode().SetLocalPosition(LoneConfirmPosition());
}

void MsgBoxPanel::ShowTip() {
    objMsg->SetActive(false);
    objTips->SetActive(true);
    tipsLabel->SetText(m_strMsg);
}

void MsgBoxPanel::StartTimer() {
    if (m_iCDTime <= 0)
        m_iCDTime = kDefaultCountDownSeconds;
    CallEvery(0, 1, [this] { UpdateTimer(); });
}

} // namespace billiards
