#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "foundation/dispatch/MsgContent.h"
#include "foundation/dispatch/Receivers.h"

#include <string>

namespace billiards::samples {

/// Renews the proxy list, and stores the server to enter for the mediator to judge.
class LobbyLogicCommand final : public Component, public IGameLogicCommand {
public:
    /// The preference that holds the game of the last room chosen, which is the game of play-now.
    static constexpr const char* kLastGameKey = "LastGamePlayed";

    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override {}
};

} // namespace billiards::samples
