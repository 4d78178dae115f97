/*
 * Runs one eight-ball game by passing each shot or time-out, with the present state, to the rule
 * functions and keeping the verdict they return. The standing and the turn, resume and result
 * messages are all derived from that verdict, the rack and the best streaks, so they describe the
 * game after the latest judgement. Seats count from 0 inside and from 1 in the messages, and
 * SeatField makes the change.
 */
#include "standins/server/eightball/EightBallReferee.h"

#include "eightball/protocol/wire/EB_Messages.h"
#include "lobby/wire/TableMessages.h"

#include <bit>

namespace billiards::server::eightball {
namespace {

constexpr int kFirstSeat = 1;

// Seat 0 goes out as 1 and seat 1 as 2. The dialect announces the same first seat, so the two must
// agree.
std::int8_t SeatField(int seat) {
    return ToByteField(seat + kFirstSeat);
}

std::int8_t WhiteBallStateOf(CueBall cueBall) {
    switch (cueBall) {
    case CueBall::Break: return WhiteBallState::kBreak;
    case CueBall::Anywhere: return WhiteBallState::kAnywhere;
    // Every state other than the break and ball in hand means that the cue ball is played from
    // where it lies.
    default: return WhiteBallState::kAsItLies;
    }
}

bool StartsOnTheHeadSpot(CueBall cueBall) {
    return cueBall == CueBall::Break;
}

} // namespace

Referee::Dialect EightBallReferee::GetDialect() const {
    return {kPoolTable, kFirstSeat, EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG};
}

Standing EightBallReferee::GetStanding() const {
    const State& state = m_verdict.next;
    return {.shooter = state.shooter,
            .whiteBallState = WhiteBallStateOf(state.cueBall),
            .onTable = state.onTable,
            .spotted = StartsOnTheHeadSpot(state.cueBall) ? kCueBall : 0,
            .foul = NameOf(m_verdict.foul),
            .smallOwner = state.smallOwner};
}

void EightBallReferee::Start() {
    Broadcast(m_seats, Compose(EB_FactoryMessage::EB_GAME_START_SERVER_MSG,
                               EB_GameStartServerDef{.cBallIndex = m_rack, .liPlayerMoney = MoneyOf(m_seats)}));
}

Referee::Ruling EightBallReferee::Judge(const Shot& shot, const Layout& /*layout*/) {
    // The reference is taken before the verdict is replaced, because the new state may name the
    // other player as shooter and the streak belongs to the one who has just played.
    std::int8_t& best = m_bestStreaks[m_verdict.next.shooter];
    m_verdict = eightball::Judge(m_verdict.next, shot);
    best = std::max(best, ToByteField(m_verdict.streak));

    // Without a winner the game goes on, perhaps with the balls racked again. With one, any foul
    // in the verdict is reported as a foul on the eight.
    if (m_verdict.winner == kNobody)
        return {.rackAgain = m_verdict.rackAgain};
    return {Ending{m_verdict.winner, m_verdict.foul == Foul::None ? LossKind::kNone : LossKind::kFoulOnEight}};
}

// Returns no ending; the new verdict alone carries the foul, which TurnMessage then reports in
// cHitState.
void EightBallReferee::JudgeTimeOut() {
    m_verdict = eightball::JudgeTimeOut(m_verdict.next);
}

Bytes EightBallReferee::TurnMessage(const TurnCall& call) const {
    const State& state = m_verdict.next;
    // Bits are counted per group: two potted small balls and one big one give true, 2 and 1. A
    // break that potted nothing gives false, 0 and 0.
    const EB_BreakInfo breakInfo{state.pottedOnBreak != 0, std::popcount(state.pottedOnBreak & kSmallBalls),
                                 std::popcount(state.pottedOnBreak & kBigBalls)};
    // The reset flag stays off in a call that follows a login, even if the last verdict asked for
    // a new rack.
    EB_HitServerDef turn{.cTableNumExtra = SeatField(state.shooter),
                         .cHitState = m_verdict.foul == Foul::TimeOut,
                         .cWhiteBallState = WhiteBallStateOf(state.cueBall),
                         .cPlayerOfSmallNumBall = SeatField(state.smallOwner),
                         .cBallPotComboCount = ToByteField(state.streak),
                         .cLastShootBreakInfo = breakInfo.Pack(),
                         .cResetBalls = m_verdict.rackAgain && !call.afterLogin};
    call.CopyTo(turn);
    return Compose(EB_FactoryMessage::EB_HIT_SERVER_MSG, turn);
}

Bytes EightBallReferee::ResumeMessage(const Layout& layout, int /*tableId*/) const {
    const State& state = m_verdict.next;
    // The last flag turns true once the state is no longer a break, so a player who returns before
    // the opening shot gets false.
    EB_GameAgainLoginExtraDef extra{.cNowShootPlayer = SeatField(state.shooter),
                                    .cPlayerOfSmallNumBall = SeatField(state.smallOwner),
                                    .cBallIndex = m_rack,
                                    .cIfFristRealShoot = !StartsOnTheHeadSpot(state.cueBall)};
    layout.CopyTo(extra);
    Bytes message = Compose(AG_FactoryMessage::GAME_AGAIN_LOGIN_MSG, extra);
    // The poses follow the fixed part, so the message's length depends on how many there are; the
    // layout must be copied into `extra` before that part is composed.
    XConvert::AppendList(message, layout.poses);
    return message;
}

Bytes EightBallReferee::ResultMessage(const Settlement& settlement) const {
    // The streaks are sent in seat order, starting with seat 0.
    EB_GameResultServerDef result{.cMaxBallPotComboNum = m_bestStreaks, .cWinPos = SeatField(settlement.ending.winner)};
    settlement.CopyTo(result);
    return Compose(EB_FactoryMessage::EB_GAME_RESULT_SERVER_MSG, result);
}

} // namespace billiards::server::eightball
