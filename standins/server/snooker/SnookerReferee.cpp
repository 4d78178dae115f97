/*
 * Runs a snooker frame for a match: it feeds shots and time-outs to the snooker rules, keeps the
 * breaks, and turns the outcome into messages. The last verdict is the shared state. Judging
 * replaces it, and the turn, resume and result messages are built from it, so a shot must be
 * judged before the next turn is asked for. The breaks live beside it, since a verdict covers one
 * shot alone.
 */
#include "standins/server/snooker/SnookerReferee.h"

#include "lobby/wire/TableMessages.h"
#include "snooker/protocol/wire/SNK_Messages.h"

#include <bit>

namespace billiards::server::snooker {
namespace {

// Reds are 1 to 10 and the colours, yellow to black, 11 to 16; the cue ball is not listed.
constexpr std::array<std::int8_t, 16> kRack{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::int8_t kGameIsRunning = 3;

/// Scores and breaks travel in unsigned bytes.
constexpr std::uint8_t ToPointsField(int points) {
    return static_cast<std::uint8_t>(std::clamp(points, 0, 255));
}

std::int8_t WhiteBallStateOf(const Verdict& verdict) {
    switch (verdict.next.cueBall) {
    case CueBall::BreakOff: return WhiteBallState::kBreak;
    // The cue ball is in hand after an in-off and after a tie alike; only the tie calls for the
    // state of a re-spotted black.
    case CueBall::InTheD: return verdict.tie ? WhiteBallState::kRespottedBlack : WhiteBallState::kBehindTheLine;
    default: return WhiteBallState::kAsItLies;
    }
}

} // namespace

Referee::Dialect SnookerReferee::GetDialect() const {
    return {kSnookerTable, 0, SNK_FactoryMessage::EB_HIT_TIME_BEGIN_MSG};
}

// Match keeps this as its view of the turn. The cue ball counts as spotted while it is in the D,
// which makes Match forget where it was last placed.
Standing SnookerReferee::GetStanding() const {
    const State& state = m_verdict.next;
    return {.shooter = state.shooter,
            .whiteBallState = WhiteBallStateOf(m_verdict),
            .onTable = state.onTable,
            .spotted = m_respotted | (state.cueBall == CueBall::InTheD ? kCueBall : 0),
            .foul = NameOf(m_verdict.foul),
            .target = static_cast<int>(state.target),
            .scores = state.scores,
            .highestBreaks = {m_best[0].points, m_best[1].points}};
}

std::array<std::uint8_t, kSeatCount> SnookerReferee::BreaksOnRecord() const {
    return {ToPointsField(m_seats[0]->account->snooker.highestBreak),
            ToPointsField(m_seats[1]->account->snooker.highestBreak)};
}

void SnookerReferee::Start() {
    Broadcast(m_seats, Compose(SNK_FactoryMessage::SNK_GAME_START_SERVER_MSG,
                               SNK_GameStartServerDef{.cBallIndex = kRack,
                                                      .cPlayerHighestScore = BreaksOnRecord(),
                                                      .liPlayerMoney = MoneyOf(m_seats)}));
    // A client may keep the last frame's scores until it is told others.
    AnnounceScores();
}

// The shooter's score comes last, because a client keeps the break of the last message.
void SnookerReferee::AnnounceScores() const {
    // The shooter here is the next to play. After a change of turn m_break is already empty, so
    // both messages carry a break of 0.
    const State& state = m_verdict.next;
    for (const int seat : {Opponent(state.shooter), state.shooter}) {
        Broadcast(m_seats,
                  Compose(SNK_FactoryMessage::SNK_GAME_SCORE_INFO_MSG,
                          SNK_ScoreInfoDef{.cTableNumExtra = ToByteField(seat),
                                           .cPlayerScore = ToPointsField(state.scores[seat]),
                                           .iTurnScore = ToPointsField(seat == state.shooter ? m_break.points : 0)}));
    }
}

Referee::Ruling SnookerReferee::Judge(const Shot& shot, const Layout& /*layout*/) {
    const int shooter = m_verdict.next.shooter;
    m_verdict = snooker::Judge(m_verdict.next, shot);
    // Kept apart from m_verdict, because a time-out replaces that with an empty set while the
    // poses are still those of the last report.
    m_respotted = m_verdict.respotted;

    if (m_verdict.foul == Foul::None) {
        m_break = {m_break.points + m_verdict.points, m_break.balls + std::popcount(shot.potted)};
        Break& best = m_best[shooter];
        // Points and balls peak separately: a red and the black make 8 points from 2 balls, a red,
        // the yellow and a red make 4 points from 3, and the best becomes 8 and 3.
        best = {std::max(best.points, m_break.points), std::max(best.balls, m_break.balls)};
    }
    // This follows the bests, so that the pot which ties the frame still counts.
    if (m_verdict.next.shooter != shooter)
        m_break = {};

    AnnounceScores();
    if (m_verdict.tie)
        Broadcast(m_seats, Compose(SNK_FactoryMessage::SNK_GAME_DRAW_SERVER_MSG, MsgHeadDef{}));
    if (m_verdict.winner == kNobody)
        return {};
    // A shooter who leads 60 to 40 and fouls on the last black still wins 60 to 47, so that is no
    // loss by a foul.
    const bool lostByTheFoul = m_verdict.foul != Foul::None && m_verdict.winner != shooter;
    return {Ending{m_verdict.winner, lostByTheFoul ? LossKind::kFoulOnLastBlack : LossKind::kNone}};
}

void SnookerReferee::JudgeTimeOut() {
    m_verdict = snooker::JudgeTimeOut(m_verdict.next);
    m_break = {};
    AnnounceScores();
}

// Match asks this for either seat before it looks at whose turn it is, so the watcher can concede
// too.
std::optional<Ending> SnookerReferee::OnOwnMessage(int seat, int type, ByteView message) {
    if (type == SNK_FactoryMessage::SNK_PLAYER_SURRENDER_MSG)
        return Ending{Opponent(seat), LossKind::kConceded};
    if (type == SNK_FactoryMessage::SNK_MOVE_COLOR_BALL_INFO_MSG && seat == m_verdict.next.shooter) {
        const auto placement = XConvert::ToObject<SNK_MoveColorBallInfoDef>(message);
        if (placement.cTableNumExtra == seat && IsValid(placement))
            m_seats[Opponent(seat)]->Send(message);
    }
    return std::nullopt;
}

Bytes SnookerReferee::TurnMessage(const TurnCall& call) const {
    const State& state = m_verdict.next;
    // The target goes out as its number in the enum: 0 for a red, 1 for any colour, 2 to 7 for
    // yellow to black.
    SNK_HitServerDef turn{.cTableNumExtra = ToByteField(state.shooter),
                          .cHitState = m_verdict.foul != Foul::None,
                          .cWhiteBallState = WhiteBallStateOf(m_verdict),
                          .cPlayerNextBallIndex = static_cast<std::int8_t>(state.target),
                          .cBallPotComboCount = ToByteField(m_break.balls),
                          .cCanSurrend = 1};
    // A watcher who has missed the tie's own message moves the cue ball only for this state.
    if (call.afterLogin && m_verdict.tie)
        turn.cWhiteBallState = WhiteBallState::kBehindTheLine;
    call.CopyTo(turn);
    return Compose(SNK_FactoryMessage::SNK_HIT_SERVER_MSG, turn);
}

Bytes SnookerReferee::ResumeMessage(const Layout& layout, int tableId) const {
    const State& state = m_verdict.next;
    const GameAgainLoginResDef common{
        .iBaseAgainMsgLen = SNK_GameAgainLoginExtraDef::kOffset, .iTableID = tableId, .cGameState = kGameIsRunning};
    SNK_GameAgainLoginExtraDef extra{.cNowShootPlayer = ToByteField(state.shooter),
                                     .cPlayerScore = {ToPointsField(state.scores[0]), ToPointsField(state.scores[1])},
                                     .cBallIndex = kRack,
                                     .cIfFristRealShoot = state.cueBall != CueBall::BreakOff,
                                     .cPlayerHighestScore = BreaksOnRecord()};
    // The poses predate the re-spotting, so each such colour is flagged: id 11 sets entry 0, id 16
    // entry 5.
    for (int id = kFirstColourId; id <= kLastColourId; ++id)
        extra.cColorBallResetState[id - kFirstColourId] = (m_respotted & Ball(id)) != 0;
    layout.CopyTo(extra);
    Bytes message = Compose(AG_FactoryMessage::GAME_AGAIN_LOGIN_MSG, common, extra);
    XConvert::AppendList(message, layout.poses);
    return message;
}

Bytes SnookerReferee::ResultMessage(const Settlement& settlement) const {
    // These are the bests of this frame, not the accounts' records.
    SNK_GameResultServerDef result{.cMaxBallPotComboNum = {ToByteField(m_best[0].balls), ToByteField(m_best[1].balls)},
                                   .cWinPos = ToByteField(settlement.ending.winner),
                                   .iGameScore = m_verdict.next.scores,
                                   .cHighestComboScore = {m_best[0].points, m_best[1].points}};
    settlement.CopyTo(result);
    return Compose(SNK_FactoryMessage::SNK_GAME_RESULT_SERVER_MSG, result);
}

} // namespace billiards::server::snooker
