#pragma once

#include "foundation/dispatch/MsgContent.h"
#include "foundation/dispatch/Receivers.h"
#include "samples/common/Singleton.h"
#include "samples/login/AccountPanel.h"
#include "samples/login/LoginPanel.h"

#include <string>

namespace billiards::samples {

/// The player's side of the login: message boxes, the update question and the automatic login.
class LoginLogicMediator final : public Object, public IGameLogicMediator, public Singleton<LoginLogicMediator> {
public:
    Handle<LoginPanel> loginPanel;
    Handle<AccountPanel> accountPanel;

    /// Goes by what the command has just made of the reply.
    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override {}

    /// Logs in as the last time.
    static void CallBackUpdateOK();
    /// Opens the update's address in the browser, if it is one of the web.
    static void CallBackUpdateEvent();

private:
    void HandleVersionCheck();

    /// Only the process's first visit logs in by itself, so that the player can leave the lobby.
    bool m_bFirstLogin = true;
};

} // namespace billiards::samples
