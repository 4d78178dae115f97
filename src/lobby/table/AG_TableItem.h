#pragma once

#include "lobby/table/AG_GameDefine.h"
#include "lobby/table/AG_PlayerNode.h"
#include "shell/data/FactoryTableItem.h"

namespace billiards {

/// The table of a table game. A game names its number of seats in the constructor and makes its own kind of player.
class AG_TableItem : public FactoryTableItem {
public:
    /// The GameInfoKind of the last game info.
    int GameInfoType = 0;
    /// Players needed before the client declares itself ready.
    int MinStartNum = 0;
    int BasePoint = 0;
    /// Seconds a turn.
    int SendCardTime = 0;
    int MaxTimeoutCount = 0;
    int GameState = A_GAME_STATE::A_GAME_NO;

    using FactoryTableItem::FactoryTableItem;
    /// The active scene's; empty when that is another kind of table.
    static Handle<AG_TableItem> Instance();

    virtual std::shared_ptr<AG_PlayerNode> CreatePlayerNode() const = 0;
    /// Seats a fresh player in place of whoever sat there. Empty for an illegal seat, or while the own is unknown.
    virtual Handle<AG_PlayerNode> AddPlayerNode(int serverTablePos);
    /// Hands over the player who sat there, or null. Too few players outside a game are no longer ready.
    virtual std::shared_ptr<AG_PlayerNode> SubPlayerNode(int iServerTablePos);
    virtual void ClearReadyState();
    /// Forgets the table, the own seat and every player.
    virtual void LeaveTable();
    /// The first ready player after that seat, which itself comes last; kNoSeat when there is none.
    virtual int GetNextPlayerServerPos(int iBasePlayerSeverPos) const;
    /// After the fields were copied from this game-info message.
    virtual void GetGameInfoOK(ByteView /*pMsg*/) {}
};

} // namespace billiards
