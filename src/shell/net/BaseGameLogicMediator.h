#pragma once

#include "foundation/dispatch/Receivers.h"
#include "shell/net/ActivityHooks.h"

namespace billiards {

/// The view side of a game-server connection: it tells the player in a message box what the connection's events mean,
/// and leaves the game when playing on is impossible. A scene makes one with BaseScene::NewMediator.
class BaseGameLogicMediator : public Object, public IGameLogicMediator, public ActivityHooks {
public:
    /// Ignores a type that it does not know.
    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override {}

    /// How the game leaves: towards the lobby, and to the host's login.
    virtual void QuitGame() {}
    virtual void QuitGameToLogin() {}
    /// The server has accepted the player.
    virtual void CallBackAuthenResOK() {}
    virtual void HandleServiceReloadNotice();

protected:
    void HandleAuthenRes(ByteView pMsg);
    void HandleKickOutServer(ByteView pMsg);
    void HandleGetCServerListMsg(ByteView pMsg);

private:
    using Exit = void (BaseGameLogicMediator::*)();

    void WarnAndLeave(const std::string& text, Exit leave = &BaseGameLogicMediator::QuitGame);
};

} // namespace billiards
