/*
 * Runs one two-seat table, from a player taking a seat to the freeing of seats after a result.
 * What a seated player sends is tried as chat, then as a request to leave, then goes to the
 * running match, and only without one counts as readiness. The second ready mark picks the breaker
 * and creates m_match, whose presence is the table's state. A message, a forfeit or a tick may end
 * the match, so FinishIfEnded follows them; it settles the stake, sends the results and drops the
 * match. Both seats stay taken while m_match exists.
 */
#include "standins/server/table/Table.h"

#include "lobby/wire/TableMessages.h"
#include "standins/server/Journal.h"
#include "standins/server/Wallet.h"
#include "standins/server/eightball/EightBallReferee.h"
#include "standins/server/snooker/SnookerReferee.h"

namespace billiards::server {
namespace {

// Seats 0 and 1 go out as 1 and 2; kNobody would go out as 0.
std::int8_t SeatFromOne(int seat) {
    return ToByteField(seat + 1);
}

// Reads the seat when called, so it must be composed before Unseat sets that to kNobody.
Bytes LeaveNotice(const Player& player, int leaveState) {
    return Compose(AG_FactoryMessage::GAME_LEVAVE_TABLE_MSG,
                   PlayerLeaveTableNoticeDef{.iLeaveState = leaveState,
                                             .iUserID = player.account->userId,
                                             .cTableNumExtra = SeatFromOne(player.seat)});
}

Bytes ReadyNotice(int seat) {
    return Compose(AG_FactoryMessage::GAME_READY_NOTICE_MSG,
                   GamePlayerReadyNoticeDef{.cTableNumExtra = SeatFromOne(seat)});
}

// Both limits are inclusive: with a minimum of 100 and a maximum of 1000, a player with 100 or
// 1000 may stay, one with 99 or 1001 may not. The limits are those of the player's own room, which
// need not be the one whose stake was played for.
std::int8_t AfterGameOf(const Player& player) {
    if (player.account->money < player.room->minMoney)
        return AfterGame::kTooPoor;
    return player.account->money > player.room->maxMoney ? AfterGame::kTooRich : AfterGame::kStay;
}

// An id other than snooker's gives eight-ball. The generator comes by reference, as a copy would
// leave the shared one where it was for the next rack.
std::unique_ptr<Referee> MakeReferee(int gameId, const Seats& seats, int breaker, std::mt19937& random) {
    if (gameId == kSnookerGameId)
        return std::make_unique<snooker::SnookerReferee>(seats, breaker);
    return std::make_unique<eightball::EightBallReferee>(seats, breaker, ShuffledRack(random));
}

/// Whoever did not break in their last game breaks this one, so that a player who meets one opponent after another
/// breaks every other game. Between two who are alike, the table's own turn decides.
int BreakerOf(const Seats& seats, int gameId, int tablesTurn) {
    // The record is that of this game alone: who broke last at snooker has no bearing on
    // eight-ball. If only seat 0 broke last, seat 1 breaks; if both or neither did, tablesTurn
    // stands.
    const auto brokeLast = [&](int seat) { return (seats[seat]->account->*Account::RecordOf(gameId)).brokeLast; };
    if (brokeLast(0) == brokeLast(1))
        return tablesTurn;
    return brokeLast(0) ? 1 : 0;
}

} // namespace

Bytes GameInfoMessage(const Room& room, const TurnSettings& turn, std::int8_t kind) {
    return Compose(AG_FactoryMessage::GAME_GAMEINFO_RES_MSG, GameInfoResDef{.ResType = kind,
                                                                            .MinStartNum = kSeatCount,
                                                                            .BasePoint = room.basePoint,
                                                                            .SendCardTime = turn.seconds,
                                                                            .MaxTimeoutCount = turn.timeOutsToLose});
}

bool Table::Awaits(const Player& newcomer) const {
    // Equal when both seats are empty or both are taken, so past this line exactly one player
    // waits.
    if (!m_seats[0] == !m_seats[1])
        return false;
    const Player& waiting = *(m_seats[0] ? m_seats[0] : m_seats[1]);
    // Party and game must match in any case. Rooms are compared by address, and it is enough that
    // one of the two plays in any room.
    return waiting.party == newcomer.party && waiting.room->gameId == newcomer.room->gameId &&
           (waiting.room == newcomer.room || waiting.account->playsInAnyRoom || newcomer.account->playsInAnyRoom);
}

// Needs a free seat: with both taken, the newcomer would overwrite seat 1.
void Table::Seat(Player& player) {
    player.table = this;
    player.seat = m_seats[0] ? 1 : 0;
    m_seats[player.seat] = &player;
    const Player* waiting = m_seats[Opponent(player.seat)];
    m_breaker = waiting ? waiting->seat : player.seat;
    // A newcomer who plays in any room adopts the room of the one who waits; otherwise the
    // newcomer's own room counts, even if that moves the waiting player. The exchange keeps the
    // former room, so that the change can be noticed below.
    const Room* formerRoom =
        std::exchange(m_room, waiting && player.account->playsInAnyRoom ? waiting->room : player.room);

    player.Send(
        Compose(AG_FactoryMessage::GAME_SITDOWN_RES_MSG, GameSitDownResDef{.Result = SitDownStatus::Success,
                                                                           .TableNumExtra = SeatFromOne(player.seat),
                                                                           .TableID = m_id}));
    Introduce(player, GameInfoKind::kSeated);
    // New terms mean a full introduction for the waiting player, which includes the newcomer;
    // under the old terms the newcomer's details are enough.
    if (waiting && m_room != formerRoom)
        Introduce(*waiting, GameInfoKind::kSeated);
    else if (waiting)
        waiting->Send(PlayerInfo(player));
}

// A client can place the other seat only once it knows its own.
void Table::Introduce(const Player& player, std::int8_t gameInfoKind) const {
    player.Send(GameInfoMessage(*m_room, m_house.turn, gameInfoKind));
    player.Send(PlayerInfo(player));
    if (const Player* other = m_seats[Opponent(player.seat)])
        player.Send(PlayerInfo(*other));
}

// Ready here means that a game runs, not m_ready. No mark is lost by that: Unseat clears the marks
// and OnReady refuses a lone player, so none is set when someone sits down.
Bytes Table::PlayerInfo(const Player& player) const {
    const Account& account = *player.account;
    const GameRecord& record = account.*Account::RecordOf(m_room->gameId);
    return Compose(AG_FactoryMessage::GAME_PLAYER_INFO_MSG,
                   ClientPlayerInfoDef{.UserID = account.userId,
                                       .szUserName = account.nickName,
                                       .szNickName = account.nickName,
                                       .szShowUrl = std::to_string(account.avatar),
                                       .liMoney = account.money,
                                       .iWinNum = record.won,
                                       .iAllNum = record.played,
                                       .cServerTablePos = SeatFromOne(player.seat),
                                       .cSexType = ToByteField(account.sex),
                                       .cIfReady = IsPlaying(),
                                       .cIfDis = !player.peer,
                                       .timeoutCount = m_match ? m_match->TimeOutsOf(player.seat) : 0});
}

// Both ready marks go, not just the leaver's: whoever remains has to agree again to the next
// opponent.
void Table::Unseat(Player& player) {
    m_seats[player.seat] = nullptr;
    m_ready = {};
    player.table = nullptr;
    player.seat = kNobody;
}

void Table::OnMessage(Player& player, int type, ByteView message) {
    // Chat and leaving come before the match, so they are handled here during a game too.
    if (type == AG_FactoryMessage::GAME_FACE_CHAT_MSG) {
        OnChat(player, message);
    } else if (type == AG_FactoryMessage::GAME_LEVAVE_TABLE_REQ_MSG) {
        OnLeaveRequest(player, message);
    } else if (m_match) {
        m_match->OnMessage(player.seat, type, message);
        FinishIfEnded();
    } else if (type == AG_FactoryMessage::GAME_READY_REQ_MSG) {
        OnReady(player);
    } else {
        m_house.journal.Ignored(player.account->userId, type, "no game is under way");
    }
}

// The client asks to leave only after a result; in a game, only the test overlay does. That ends the game as a loss and
// costs the seat, so that the player's next choice on the result screen asks for a new one.
void Table::OnLeaveRequest(Player& player, ByteView message) {
    if (m_match) {
        m_match->Forfeit(player.seat);
        // The match may have ended by the forfeit, and the leaver is named so that the seat is
        // freed whatever money is left.
        return FinishIfEnded(&player);
    }
    const bool changes = XConvert::ToObject<PlayerLeaveTableReqDef>(message).iLeaveState == LeaveState::kChangeTable;
    // Sent before the seat is freed, so the leaver gets the notice as well, with a valid seat
    // number.
    Broadcast(m_seats, LeaveNotice(player, changes ? LeaveState::kChangeTable : LeaveState::kLeft));
    Unseat(player);
}

void Table::OnReady(const Player& player) {
    const int other = Opponent(player.seat);
    // The exchange sets the mark and returns the old one. It is not reached while the opposite
    // seat is empty, so a lone player never becomes ready.
    if (!m_seats[other] || std::exchange(m_ready[player.seat], true))
        return m_house.journal.Ignored(player.account->userId, AG_FactoryMessage::GAME_READY_REQ_MSG,
                                       m_seats[other] ? "the player is ready already" : "no one sits opposite");
    // Asking for a rematch wipes a client's ready marks, and it needs both in the game: so the first is repeated.
    if (m_ready[other])
        Broadcast(m_seats, ReadyNotice(other));
    // If seat 0 is ready first, both clients get 0, and then, once seat 1 follows, 0 and 1.
    Broadcast(m_seats, ReadyNotice(player.seat));
    if (!m_ready[other])
        return;
    // Must come first: the wallet's note, the referee and the match all rely on this choice.
    m_breaker = BreakerOf(m_seats, m_room->gameId, m_breaker);
    m_house.wallet.NoteBreaker(m_room->gameId, m_seats[m_breaker]->account->userId,
                               m_seats[Opponent(m_breaker)]->account->userId);
    m_match.emplace(m_id, m_seats, MakeReferee(m_room->gameId, m_seats, m_breaker, m_house.random), m_house.turn,
                    m_house.journal);
}

void Table::OnChat(const Player& player, ByteView message) const {
    const auto chat = XConvert::ToObject<FaceChatMsgDef>(message);
    // Chat counts seats from 0, unlike the notices above. A valid message goes to both seats, the
    // sender's included.
    if (chat.SenderPos == player.seat && IsSeat(chat.ReceiverPos))
        Broadcast(m_seats, Compose(AG_FactoryMessage::GAME_FACE_CHAT_MSG, chat));
    else
        m_house.journal.Ignored(player.account->userId, AG_FactoryMessage::GAME_FACE_CHAT_MSG,
                                "it names the wrong seat");
}

void Table::OnDisconnected(Player& player) {
    Broadcast(m_seats, LeaveNotice(player, m_match ? LeaveState::kOffline : LeaveState::kLeft));
    // During a game the seat is kept, so that Resume or Abandon can find the match.
    if (!m_match)
        Unseat(player);
}

// Needs a running match, which also guarantees the opponent's seat. The client gets the room and
// the seats before the state of the game.
void Table::Resume(Player& player) {
    Introduce(player, GameInfoKind::kResuming);
    m_match->Resume(player.seat);
    m_seats[Opponent(player.seat)]->Send(LeaveNotice(player, LeaveState::kCameBack));
}

void Table::Abandon(Player& player) {
    m_match->Forfeit(player.seat);
    FinishIfEnded(&player);
}

void Table::Tick() {
    if (m_match) {
        m_match->Tick();
        // Stays inside the check, because FinishIfEnded reads m_match without testing it.
        FinishIfEnded();
    }
}

void Table::FinishIfEnded(const Player* leaver) {
    if (!m_match->GetEnding())
        return;
    Settlement settlement{*m_match->GetEnding()};
    const int winner = settlement.ending.winner;
    const int loser = Opponent(winner);
    // Settling comes before MoneyOf, so that the results carry the new balances. A stake of 500
    // shows as 500 for the winner and -500 for the loser.
    const std::int64_t stake =
        m_house.wallet.Settle(*m_room, m_seats[winner]->account->userId, m_seats[loser]->account->userId);
    settlement.winnings[winner] = stake;
    settlement.winnings[loser] = -stake;
    settlement.money = MoneyOf(m_seats);

    // Belongs to the match, so everything that needs it has to be done before the reset below.
    const Referee& referee = m_match->GetReferee();
    const Standing standing = referee.GetStanding();
    m_house.journal.Result(m_id, m_seats, standing, m_match->GetLayout(), settlement);
    for (const Player* player : m_seats) {
        m_house.wallet.NoteBreak(player->account->userId, standing.highestBreaks[player->seat]);
        // The only field that differs between the two results; the rest of the settlement is
        // shared.
        settlement.afterGame = player == leaver ? AfterGame::kUnseated : AfterGameOf(*player);
        player->Send(referee.ResultMessage(settlement));
    }

    m_match.reset();
    m_ready = {};
    // Passes the table's own turn on; it decides only when BreakerOf finds the two alike, and Seat
    // sets it anew for a new pair.
    m_breaker = Opponent(m_breaker);
    // Walks a copy, since Unseat empties entries of m_seats on the way. Only a player who is
    // online, did not leave and is within the room's limits keeps the seat.
    for (Player* player : Seats(m_seats)) {
        if (player != leaver && player->peer && AfterGameOf(*player) == AfterGame::kStay)
            continue;
        // Composed while the seat is known, but sent after it is freed, so only those still seated
        // hear of it. If both go, seat 1 is told of seat 0, and no one of seat 1.
        const Bytes notice = LeaveNotice(*player, LeaveState::kLeft);
        Unseat(*player);
        Broadcast(m_seats, notice);
    }
}

} // namespace billiards::server
