#pragma once

#include "foundation/dispatch/MsgContent.h"
#include "foundation/dispatch/Receivers.h"
#include "samples/common/Singleton.h"
#include "samples/lobby/LobbyPanel.h"
#include "samples/lobby/RoomPanel.h"

#include <string>

namespace billiards::samples {

/// Fills the lobby's panels, and lets the player into the sample game or tells him why not.
class LobbyLogicMediator final : public Object, public IGameLogicMediator, public Singleton<LobbyLogicMediator> {
public:
    Handle<LobbyPanel> lobbyPanel;
    Handle<RoomPanel> roomPanel;

    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override {}

    /// Back to the sample login.
    static void QuitLobby();
};

} // namespace billiards::samples
