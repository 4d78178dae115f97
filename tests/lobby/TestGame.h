/*
 * Supplies the player and table types that GDUtil::init needs for a match scene. The table creates
 * TestPlayer nodes, and the player carries the hand-over through which a match speaks to the lobby
 * after it.
 */
#pragma once

#include "lobby/player/BLD_BackLobbyData.h"
#include "lobby/table/AG_SendMsg.h"
#include "lobby/table/AG_TableItem.h"

// The least that a two-player game adds to the table-game base.
namespace billiards {

struct TestPlayer : AG_PlayerNode, I_BLD_BackLobby {
    std::shared_ptr<BLD_BackLobbyData> handOver = std::make_shared<BLD_BackLobbyData>();

    // Returns the shared object itself, not a copy.
    std::shared_ptr<BLD_BackLobbyData> GetBackLobbyData() const override { return handOver; }
};

struct TestTable : AG_TableItem {
    TestTable() : AG_TableItem(2) {}

    std::shared_ptr<AG_PlayerNode> CreatePlayerNode() const override { return std::make_shared<TestPlayer>(); }
};

struct TestSender : AG_SendMsg {
    static Handle<TestSender> GetInstance() { return InstanceOf<TestSender>(); }
};

} // namespace billiards
