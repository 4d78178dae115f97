#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "resources/msgbox/IMsgBox.h"

namespace billiards {

/// The base of the message-box panels: what the box now says, and the rules for showing, hiding and pressing it.
class MsgBoxLogic : public Component, public IMsgBox {
public:
    void Present(Content content) final;
    void CloseDialog() final { CallVisible(false); }
    bool IsVisible() const { return m_bShow; }

protected:
    /// One second of the count-down, or of the moving dots.
    virtual void UpdateTimer() = 0;
    /// A panel lays itself out and starts or stops its count-down here, and keeps m_bShow true to the facts.
    virtual void CallVisible(bool bVisible) { m_bShow = bVisible; }
    /// These hide the box and then run the handler, which may show the next box.
    virtual void CallClickConfirm() { Press("CallClickConfirm", m_confirmHandler); }
    virtual void CallClickCancel() { Press("CallClickCancel", m_cancelHandler); }

    bool m_bShow = false;
    std::string m_strMsg;
    MsgBoxType m_iMsgBoxType = MsgBoxType::MESSAGE_ASK;
    SEL_MenuHandler m_confirmHandler;
    SEL_MenuHandler m_cancelHandler;
    int m_iCDTime = 0;
    bool m_bWithCloseBtn = false;

private:
    void Press(std::string_view button, const SEL_MenuHandler& handler);
};

} // namespace billiards
