/*
 * Takes the messages of every room. A connection must log in first; after that its messages go to
 * the player's table, or get him a seat if he has none. Player records are kept by user id and
 * outlast the connection: a null peer means that he is away, and a new login can pick up his game.
 * Players and tables live in a map and a list, whose elements do not move as others are added, so
 * pointers to them stay good.
 */
#include "standins/server/table/Hall.h"

#include "foundation/wire/FactoryMessage.h"
#include "lobby/wire/TableMessages.h"
#include "standins/server/Journal.h"
#include "standins/server/Wallet.h"

#include <ctime>

namespace billiards::server {
namespace {

// The number goes out as the reply's ErrorCode, so the order matters.
enum class LoginError : std::int8_t { None, InAnotherGame, WrongToken };

constexpr std::int8_t kProbe = 0;
constexpr std::int16_t kKickToLobby = 0;
constexpr std::int16_t kKickToLogin = 1;

Bytes LoginReply(LoginError error, int userId, const Room& room) {
    return Compose(FactoryMessage::AUTHEN_RES_MSG,
                   AuthenResDef{.ErrorCode = static_cast<std::int8_t>(error),
                                .UserID = userId,
                                .GameID = room.gameId,
                                .ServerID = room.id,
                                .CenterServerID = room.id,
                                .ServerName = "Room " + std::to_string(room.id),
                                .ServerTime = static_cast<std::int32_t>(std::time(nullptr))});
}

void TurnAway(Peer& peer, ByteView reason) {
    peer.Send(reason);
    peer.Dismiss();
}

} // namespace

void Hall::OnMessage(Peer& peer, const Room& room, int type, ByteView message) {
    Player* player = PlayerOn(peer);
    try {
        if (type == FactoryMessage::NETWORK_TEST_MSG) {
            // A probe is echoed unchanged, logged in or not; another type of test is dropped.
            if (XConvert::ToObject<NetWorkTestDef>(message).Type == kProbe)
                peer.Send(message);
        } else if (player) {
            Dispatch(*player, type, message);
        } else if (type == FactoryMessage::AUTHEN_REQ_MSG) {
            Authenticate(peer, room, message);
        } else if (type != FactoryMessage::KEEP_ALIVE_MSG) {
            throw WireError("a request came before the login");
        }
    } catch (const WireError& error) {
        m_house.journal.Dropped(player ? player->account->userId : 0, error.what());
        peer.Close();
    }
}

void Hall::Authenticate(Peer& peer, const Room& room, ByteView message) {
    const auto request = XConvert::ToObject<AuthenReqDef>(message);
    const Account* account = m_house.wallet.Authenticate(request.UserID, request.UserToken);
    if (!account) {
        m_house.journal.Dropped(request.UserID, "the token is wrong");
        return TurnAway(peer, LoginReply(LoginError::WrongToken, request.UserID, room));
    }

    // A first login creates the record here. If the room then proves full the record stays, but
    // without a peer it takes no place.
    Player& player = m_players[account->userId];
    bool isInAGame = player.table && player.table->IsPlaying();
    if (isInAGame && player.room->gameId != room.gameId) {
        // A player whose first connection still lives keeps it, and the reply names the room of
        // the game under way, not the one asked for.
        if (player.peer)
            return TurnAway(peer, LoginReply(LoginError::InAnotherGame, account->userId, *player.room));
        // Ours: one who has left his game for the other one would rather play that than be sent back.
        player.table->Abandon(player);
        isInAGame = false;
    }
    // The old connection goes before the room is counted, or a player who holds the last place
    // would be kept out by himself.
    if (player.peer)
        Kick(player, kKickToLogin, "Your account has logged in elsewhere.");
    if (!isInAGame && IsFull(room))
        return TurnAway(peer,
                        Compose(FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG, CenterServerResDef{.iNum = 0}));

    // A running game needs the record as it is, with its table and room. Otherwise it is built
    // anew, which clears the peer, so the peer is set afterwards.
    if (!isInAGame)
        player = {
            .account = account, .room = &room, .party = {request.AuthType != 0, request.GroupId, request.RoomCode}};
    player.peer = &peer;
    player.Send(LoginReply(LoginError::None, account->userId, *player.room));
    if (isInAGame)
        player.table->Resume(player);
    else
        player.Send(GameInfoMessage(room, m_house.turn, GameInfoKind::kMustSitDown));
}

void Hall::Dispatch(Player& player, int type, ByteView message) {
    if (type == FactoryMessage::KEEP_ALIVE_MSG)
        return;
    if (type == AG_FactoryMessage::GAME_REFRESH_USERINFO) {
        player.Send(
            Compose(type, RefreshUserInfoResDef{.iType = XConvert::ToObject<RefreshUserInfoReqDef>(message).iType,
                                                .iUserID = player.account->userId,
                                                .liMoney = player.account->money}));
    } else if (player.table) {
        player.table->OnMessage(player, type, message);
    } else if (type == AG_FactoryMessage::GAME_SITDOWN_REQ_MSG) {
        Seat(player);
    } else {
        m_house.journal.Ignored(player.account->userId, type, "the player has no seat");
    }
}

void Hall::Seat(Player& player) {
    // The limits themselves are allowed: with a maximum of 500 coins, 500 may sit and 501 may not.
    if (player.account->money < player.room->minMoney)
        return Kick(player, kKickToLobby, "You do not have enough coins for this room.");
    if (player.account->money > player.room->maxMoney)
        return Kick(player, kKickToLobby, "You have too many coins for this room.");
    // Empty tables stay listed until someone next asks for a seat.
    m_tables.remove_if([](const Table& table) { return table.IsEmpty(); });
    const auto waiting = std::ranges::find_if(m_tables, [&](const Table& table) { return table.Awaits(player); });
    (waiting != m_tables.end() ? *waiting : m_tables.emplace_back(++m_lastTableId, m_house)).Seat(player);
}

// Needs a live peer. The message goes out first, because Disconnect forgets the peer.
void Hall::Kick(Player& player, std::int16_t result, std::string text) {
    TurnAway(*player.peer, Compose(FactoryMessage::COMMON_KICKOUT_MSG,
                                   CommonClientResDef{.iResult = result, .strErrorMsg = std::move(text)}));
    Disconnect(player);
}

// A connection that was kicked matches no player any more, so its closing cannot disconnect the
// newer one.
void Hall::OnClosed(Peer& peer) {
    if (Player* player = PlayerOn(peer))
        Disconnect(*player);
}

void Hall::Disconnect(Player& player) {
    // Cleared before the table is told, so that the player already shows as away.
    player.peer = nullptr;
    if (player.table)
        player.table->OnDisconnected(player);
}

void Hall::Tick() {
    for (Table& table : m_tables)
        table.Tick();
}

// Players who are away free their place. Rooms are compared by address, not by id.
int Hall::PlayersIn(const Room& room) const {
    return static_cast<int>(std::ranges::count_if(
        m_players, [&](const auto& entry) { return entry.second.peer && entry.second.room == &room; }));
}

Player* Hall::PlayerOn(const Peer& peer) {
    const auto found = std::ranges::find(m_players, &peer, [](const auto& entry) { return entry.second.peer; });
    return found != m_players.end() ? &found->second : nullptr;
}

} // namespace billiards::server
