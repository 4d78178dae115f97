#pragma once

#include "foundation/wire/FactoryMessage.h"
#include "lobby/wire/TableMessages.h"
#include "shell/net/BaseGameLogicCommand.h"

namespace billiards {

class AG_PlayerNode;

/// Keeps the scene's AG_TableItem in step with the server, sits down, declares ready and watches the line.
/// A line that stops answering is reported (see AG_GameDefine), not closed.
class AG_LogicCommand : public BaseGameLogicCommand {
public:
    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    /// "exit" closes the connection.
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override;
    /// Lets chat through a hold as well.
    void AddNoLockMsgType() override;

protected:
    /// The own record came without a seat: takes its experience and money.
    virtual void SetAuthenPlayerInfo(const ClientPlayerInfoDef& info);
    /// Declares ready when someone who is not ready joins a table with enough players, outside a game.
    virtual void AddPlayerToTable(AG_PlayerNode& player, ByteView pMsg);
    virtual void MySelfAgainBack() {}
    virtual void OtherPlayerAgainBack(int /*localTablePos*/) {}
    /// The player is already unseated, and gone after this call.
    virtual void SubPlayerFromTable(AG_PlayerNode& /*player*/) {}
    virtual void OtherPlayerDisconnect(int /*localTablePos*/) {}
    /// The own player has left, and the table is empty.
    virtual void OneGameResetGameInfo() {}
    virtual void PlayerStandUp() {}
    virtual void CallbackOnSitDownSuccess(const GameSitDownResDef& /*result*/) {}

    /// Whether the next change of table ends with sitting down again; it is true again afterwards.
    bool m_bSitWhenChangeTable = true;

private:
    void HandleGameInfo(ByteView pMsg);
    void HandleSitDownResult(const GameSitDownResDef& result);
    void HandlePlayerInfo(ByteView pMsg);
    void HandleOwnLeave(int leaveState, int serverTablePos);
    void HandleOtherLeave(int leaveState, int serverTablePos);
    void HandleLeave(const PlayerLeaveTableNoticeDef& notice);
    void HandleNetTest(const NetWorkTestDef& answer);
    void RemovePlayer(int serverTablePos);
    void ClearTable();
};

} // namespace billiards
