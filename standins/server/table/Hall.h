#pragma once

#include "standins/server/table/Table.h"

#include <list>
#include <map>

namespace billiards::server {

/// Every room of every game: it checks logins, answers probes and finds each player a table.
class Hall final : public PeerEvents {
public:
    Hall(const ServerSettings& settings, Wallet& wallet, Journal& journal)
        : m_house{settings.turn, wallet, journal, std::mt19937(settings.seed)} {}

    void OnMessage(Peer& peer, const Room& room, int type, ByteView message) override;
    void OnClosed(Peer& peer) override;
    void Tick();

    int PlayersIn(const Room& room) const;
    bool IsFull(const Room& room) const { return PlayersIn(room) >= room.seats; }

private:
    void Authenticate(Peer& peer, const Room& room, ByteView message);
    void Dispatch(Player& player, int type, ByteView message);
    void Seat(Player& player);
    void Kick(Player& player, std::int16_t result, std::string text);
    void Disconnect(Player& player);
    Player* PlayerOn(const Peer& peer);

    House m_house;
    /// By user id.
    std::map<int, Player> m_players;
    std::list<Table> m_tables;
    int m_lastTableId = 0;
};

} // namespace billiards::server
