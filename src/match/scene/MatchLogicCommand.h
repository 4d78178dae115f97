#pragma once

#include "lobby/table/AG_LogicCommand.h"

namespace billiards {

/// Hears the game server before the controller does: keeps the table's GameState, runs the network test, and closes
/// and reopens the connection on request.
class MatchLogicCommand final : public AG_LogicCommand {
public:
    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    /// Also calls off a reconnect that is waiting for its frame.
    void CloseConnect() override;
    void TryConnet();

private:
    Routine NextTryConnet();
    void HandleGameResult(ByteView pMsg);
};

/// Hears the lobby service, and hands its answer to a request for relief money to the controller.
class MatchHttpLogicCommand final : public Object, public IGameLogicCommand {
public:
    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override {}

private:
    static void HandleGetRelief(ByteView pMsg);
};

} // namespace billiards
