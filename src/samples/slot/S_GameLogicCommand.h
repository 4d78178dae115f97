#pragma once

#include "samples/slot/S_FactoryMessage.h"
#include "samples/slot/S_PlayerNode.h"
#include "shell/data/GDUtil.h"
#include "shell/net/BaseGameLogicCommand.h"

#include <string>

namespace billiards::samples {

/// The base of a slot game's command: it keeps the scene's slot records up to date from the server's notices, and
/// changes nothing in a scene whose records are of another kind.
class S_GameLogicCommand : public BaseGameLogicCommand {
public:
    static Handle<S_PlayerNode> myPlay() { return GDUtil::MyPlay<S_PlayerNode>(); }
    static Handle<S_TableItem> tableItem() { return GDUtil::TableItem<S_TableItem>(); }
    static Handle<S_GlobalParams> globalParams() { return GDUtil::GlobalParams<S_GlobalParams>(); }

    /// Takes the table's set-up, and chooses the bet step that matches its stake. The range of steps is cut to
    /// those that exist.
    static void SetBaseInfoBase(const BaseInfoBase& baseInfoBase);
    /// Finds the highest step that the player's VIP level or experience unlocks.
    static void SetBetUnLockIndex();

    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void CallBackHandleActiveMoney(int iType, int iActivityNum) override;
    void CallBackHandleActGameBaseTaskInfo(ByteView pMsg) override;
    void CallBackHandleActGameBaseTaskTips(int iState, const std::string& szGameClientTips) override;

private:
    static void HandlePlayerInfo(const ClientPlayerInfoDef& notice);
    static void HandleExtraInfo(const GameExtraInfoDef& notice);
};

} // namespace billiards::samples
