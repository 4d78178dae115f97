#pragma once

#include "foundation/dispatch/MsgContent.h"
#include "foundation/dispatch/Receivers.h"
#include "shell/net/BaseGameLogicCommand.h"

#include <cstdint>
#include <string>

namespace billiards::samples {

/// The command of the main connection, which needs nothing beyond the base.
class GameLogicCommand final : public BaseGameLogicCommand {};

/// The command of the all-port connection: it authenticates and keeps the connection alive, and expects no message.
class GameOtherLogicCommand final : public Object, public IGameLogicCommand {
public:
    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override;

private:
    bool m_bLinkSuccess = false;
    /// Of the last keep-alive, in seconds of the UTC clock.
    std::int64_t m_iLastKeepTime = 0;
};

/// The command of the connection to the lobby service: it only logs failures.
class GameHttpLogicCommand final : public Object, public IGameLogicCommand {
public:
    void HandleNetMsg(int /*iMsgType*/, ByteView /*pMsg*/, const std::string& /*strSocketDispatcherKey*/) override {}
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override {}
};

} // namespace billiards::samples
