#include "resources/msgbox/MsgBoxLogic.h"

#include "engine/core/Log.h"

namespace billiards {

void MsgBoxLogic::Present(Content content) {
    Log::Info("Show: {}", content.message);
    if (m_bShow)
        CallVisible(false);
    m_strMsg = std::move(content.message);
    m_iMsgBoxType = content.type;
    m_confirmHandler = std::move(content.onConfirm);
    m_cancelHandler = std::move(content.onCancel);
    m_bWithCloseBtn = content.withCloseButton;
    m_iCDTime = content.countDownSeconds;
    CallVisible(true);
}

void MsgBoxLogic::Press(std::string_view button, const SEL_MenuHandler& handler) {
    // Copy first, and hide before it runs: the handler may show another box, which must then stay.
    const SEL_MenuHandler run = handler;
    CallVisible(false);
    if (run) {
        Log::Info("MsgBox.{} clicked. SEL_MenuHandler", button);
        run();
    }
}

} // namespace billiards
