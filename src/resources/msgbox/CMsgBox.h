#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"
#include "resources/msgbox/IMsgBox.h"

namespace billiards {

/// The way to whichever message box the running scene has installed. With none, a call is logged and dropped.
class CMsgBox : public IMsgBox {
public:
    static CMsgBox& ShareMsgBox();
    CMsgBox(const CMsgBox&) = delete;
    CMsgBox& operator=(const CMsgBox&) = delete;

    /// Replaces the earlier one.
    void ImpMsgBox(Handle<IMsgBox> msgBox) { m_sMsgBoxImp = std::move(msgBox); }

    void Present(Content content) override;
    void SetMsgBoxBtnName(const std::string& confirmName, const std::string& cancelName,
                          const std::string& closeName) override;
    void CloseDialog() override;

protected:
    /// Throws std::logic_error for a second one.
    CMsgBox();

private:
    IMsgBox* Installed() const;

    static inline CMsgBox* g_sMsgBox = nullptr;
    Handle<IMsgBox> m_sMsgBoxImp;
};

} // namespace billiards
