/*
 * Passes message-box calls on to the installed box. Each call looks the box up anew through
 * Installed, which warns and returns null when there is none.
 */
#include "resources/msgbox/CMsgBox.h"

#include "engine/core/Log.h"

namespace billiards {

CMsgBox::CMsgBox() {
    // The first construction claims the slot. An instance of a subclass made before ShareMsgBox is
    // first called would make that call throw.
    if (g_sMsgBox)
        throw std::logic_error("CMsgBox is singleton");
    g_sMsgBox = this;
}

CMsgBox& CMsgBox::ShareMsgBox() {
    static CMsgBox instance;
    return instance;
}

void CMsgBox::Present(Content content) {
    if (IMsgBox* box = Installed())
        box->Present(std::move(content));
}

void CMsgBox::SetMsgBoxBtnName(const std::string& confirmName, const std::string& cancelName,
                               const std::string& closeName) {
    if (IMsgBox* box = Installed())
        box->SetMsgBoxBtnName(confirmName, cancelName, closeName);
}

void CMsgBox::CloseDialog() {
    if (IMsgBox* box = Installed())
        box->CloseDialog();
}

IMsgBox* CMsgBox::Installed() const {
    if (!m_sMsgBoxImp)
        Log::Warning("No message box is installed");
    return m_sMsgBoxImp.Get();
}

} // namespace billiards
