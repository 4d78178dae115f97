/*
 * Keeps the players in two arrays, by server seat and by local seat, which share ownership of one
 * record. Adding and removing change both arrays together, and the record carries both seats, so
 * that either index leads to the other. The own seat has to be known first, since local seats are
 * worked out from it.
 */
#include "lobby/table/AG_TableItem.h"

#include "shell/data/GDUtil.h"

#include <algorithm>

namespace billiards {

Handle<AG_TableItem> AG_TableItem::Instance() {
    return GDUtil::TableItem<AG_TableItem>();
}

Handle<AG_PlayerNode> AG_TableItem::AddPlayerNode(int serverTablePos) {
    const int localTablePos = GetLocalPosByServerPos(serverTablePos);
    if (!IsPosLegal(serverTablePos) || !IsPosLegal(localTablePos))
        return nullptr;
    const std::shared_ptr<AG_PlayerNode> player = CreatePlayerNode();
    player->ResetNode();
    player->LocalTablePos = localTablePos;
    player->ServerTablePos = serverTablePos;
    ServerTablePlayers[serverTablePos] = ClientTablePlayers[localTablePos] = player;
    return player.get();
}

std::shared_ptr<AG_PlayerNode> AG_TableItem::SubPlayerNode(int iServerTablePos) {
    if (!ServerPlayer<AG_PlayerNode>(iServerTablePos))
        return nullptr;
    auto player = std::static_pointer_cast<AG_PlayerNode>(std::exchange(ServerTablePlayers[iServerTablePos], nullptr));
    ClientTablePlayers[player->LocalTablePos] = nullptr;
    // The leaver no longer counts here: with MinStartNum 2 and two seated, 1 < 2 holds and the one
    // who stays has to declare ready again.
    if (GetTablePlayerNum() < MinStartNum && GameState != A_GAME_STATE::A_GAME_START)
        ClearReadyState();
    return player;
}

void AG_TableItem::ClearReadyState() {
    for (int seat = 0; seat < GetMaxPlayerNum(); ++seat) {
        if (const auto player = ServerPlayer<AG_PlayerNode>(seat))
            player->IfReady = 0;
    }
}

// GameState, MinStartNum and the other settings of the game keep their values.
void AG_TableItem::LeaveTable() {
    TableID = 0;
    MyServerTablePos = kNoSeat;
    std::ranges::fill(ServerTablePlayers, nullptr);
    std::ranges::fill(ClientTablePlayers, nullptr);
}

int AG_TableItem::GetNextPlayerServerPos(int iBasePlayerSeverPos) const {
    if (!IsPosLegal(iBasePlayerSeverPos))
        return kNoSeat;
    for (int step = 1; step <= GetMaxPlayerNum(); ++step) {
        // The remainder wraps round the table: with 4 seats and base 2 the order is 3, 0, 1 and
        // then 2.
        const auto player = ServerPlayer<AG_PlayerNode>((iBasePlayerSeverPos + step) % GetMaxPlayerNum());
        if (player && player->IfReady == 1)
            return player->ServerTablePos;
    }
    return kNoSeat;
}

} // namespace billiards
