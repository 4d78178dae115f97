#pragma once

#include "standins/server/ServerSettings.h"
#include "standins/server/net/Peer.h"
#include "standins/server/table/Shot.h"

#include <array>

namespace billiards::server {

class Table;

/// What a login says of a private room; all zero in the public hall.
struct Party {
    bool isPrivate = false;
    std::uint32_t group = 0;
    std::uint32_t code = 0;

    bool operator==(const Party&) const = default;
};

/// An account that has logged in to a room. It outlives its connection, so that a game can be resumed.
struct Player {
    const Account* account = nullptr;
    const Room* room = nullptr;
    Party party;
    /// Null while the player is offline.
    Peer* peer = nullptr;
    Table* table = nullptr;
    int seat = kNobody;

    void Send(ByteView message) const {
        if (peer)
            peer->Send(message);
    }
};

/// Null for an empty seat.
using Seats = std::array<Player*, kSeatCount>;

/// Both seats must be taken.
inline std::array<std::int64_t, kSeatCount> MoneyOf(const Seats& seats) {
    return {seats[0]->account->money, seats[1]->account->money};
}

inline void Broadcast(const Seats& seats, ByteView message) {
    for (const Player* player : seats) {
        if (player)
            player->Send(message);
    }
}

} // namespace billiards::server
