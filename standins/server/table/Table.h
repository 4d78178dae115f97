#pragma once

#include "standins/server/table/Match.h"

#include <random>

namespace billiards::server {

class Wallet;

/// What all tables share.
struct House {
    const TurnSettings& turn;
    Wallet& wallet;
    Journal& journal;
    std::mt19937 random;
};

/// The room's terms; `kind` is one of GameInfoKind.
Bytes GameInfoMessage(const Room& room, const TurnSettings& turn, std::int8_t kind);

/// Two seats: who sits in them, their readiness and chat, and the stake of the games played there.
class Table {
public:
    Table(int id, House& house) : m_id(id), m_house(house) {}

    bool IsEmpty() const { return !m_seats[0] && !m_seats[1]; }
    bool IsPlaying() const { return m_match.has_value(); }
    /// Whether one player waits here whom the newcomer may join.
    bool Awaits(const Player& newcomer) const;

    void Seat(Player& player);
    /// Throws WireError for a message that should cost the player the connection.
    void OnMessage(Player& player, int type, ByteView message);
    /// The player keeps the seat only while a game runs.
    void OnDisconnected(Player& player);
    void Resume(Player& player);
    /// The player, away from the game that runs here, has logged in to the other game: this one is lost, as any
    /// loss, and the seat freed.
    void Abandon(Player& player);
    void Tick();

private:
    void Introduce(const Player& player, std::int8_t gameInfoKind) const;
    Bytes PlayerInfo(const Player& player) const;
    void Unseat(Player& player);
    void OnLeaveRequest(Player& player, ByteView message);
    void OnReady(const Player& player);
    void OnChat(const Player& player, ByteView message) const;
    /// A leaver is unseated, whatever the result leaves him.
    void FinishIfEnded(const Player* leaver = nullptr);

    int m_id;
    House& m_house;
    /// The room whose stake is played for.
    const Room* m_room = nullptr;
    Seats m_seats{};
    std::array<bool, kSeatCount> m_ready{};
    int m_breaker = 0;
    std::optional<Match> m_match;
};

} // namespace billiards::server
