#pragma once

#include "lobby/player/BLD_BackLobbyData.h"
#include "lobby/table/AG_PlayerNode.h"

namespace billiards {

/// A player of either game.
class MatchPlayerNode : public AG_PlayerNode, public I_BLD_BackLobby {
public:
    /// In the running game.
    int TimeOutCount = 0;
    /// What the scene leaves for the lobby.
    const std::shared_ptr<BLD_BackLobbyData> m_dataBackLobby = std::make_shared<BLD_BackLobbyData>();

    void SetPlayerInfo(ByteView pMsg) override {
        AG_PlayerNode::SetPlayerInfo(pMsg);
        TimeOutCount = static_cast<int>(TimeoutCount);
    }
    std::shared_ptr<BLD_BackLobbyData> GetBackLobbyData() const override { return m_dataBackLobby; }
};

} // namespace billiards
