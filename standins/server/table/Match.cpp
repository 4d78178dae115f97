/*
 * Carries one game from turn to turn. The shooter requests a shot, after which only its report is
 * accepted from him in play; the report is checked, relayed and judged by the referee, and the
 * next turn is announced. The match keeps the referee's last standing, which says whose messages
 * count, and a layout of poses, aim and placement that lets a player who logs in again catch up.
 * The game is over once m_ending is set, be it by the referee, a forfeit or too many time-outs.
 */
#include "standins/server/table/Match.h"

#include "standins/server/Journal.h"
#include "standins/server/table/ReportCheck.h"

namespace billiards::server {
namespace {

/// The test overlay ends a game with a bare report that has this first hit.
constexpr int kEndTheGameFirstHit = -1;

constexpr std::string_view kWrongSeat = "it names the wrong seat";
constexpr std::string_view kImpossible = "it holds an impossible number";

TurnClock::Time Now() {
    return std::chrono::steady_clock::now();
}

/// Throws unless the report's pots fit the balls that were in play and the poses that it ends with.
Shot ShotOf(const ShotReport& report, BallSet onTable) {
    Shot shot{report.head.cFirstHitIndex, report.head.uiIntoPocketInfo, report.head.uiHitBoardState};
    const BallSet inPlay = onTable | kCueBall;
    if ((shot.potted | Ball(shot.firstHit)) & ~inPlay)
        throw WireError("a shot report names a ball that was not in play");
    // Poses come in order of ball id, from 0. If the report pots ball 3 but the poses have 3 and
    // 12 off the table, and both were in play, 12 joins the pots; a ball gone since an earlier
    // shot is masked out.
    BallSet offTable = 0;
    for (int id = 0; const BallTrajectory& ball : report.payload.balls) {
        if (ball.finalPose.IsOffTable())
            offTable |= Ball(id);
        ++id;
    }
    // The watcher's table takes the poses, so a pot that leaves its ball on the table would part the two tables.
    if (shot.potted & ~offTable)
        throw WireError("a shot report pots a ball that it leaves on the table");
    // A ball can leave the table other than by a pocket, and counts as potted then.
    shot.potted |= offTable & inPlay;
    return shot;
}

} // namespace

Match::Match(int tableId, const Seats& seats, std::unique_ptr<Referee> referee, const TurnSettings& settings,
             Journal& journal)
    : m_tableId(tableId), m_seats(seats), m_referee(std::move(referee)), m_dialect(m_referee->GetDialect()),
      m_settings(settings), m_journal(journal), m_clock(settings) {
    // The referee's start message has to precede the first turn. The standing has no shooter yet,
    // so that turn counts as shot 1.
    m_referee->Start();
    AnnounceTurn();
}

void Match::OnMessage(int seat, int type, ByteView message) {
    if (type == m_dialect.clockStartedType) {
        // Both clients report it; the watcher's counts only while the shooter is away.
        const bool keepsTheTime = seat == m_standing.shooter || !m_seats[m_standing.shooter]->peer;
        if (keepsTheTime && IsShooter(XConvert::ToObject<HitTimeDef>(message).cNowPlayerTableNumExtra))
            m_clock.Start(Now());
        else if (keepsTheTime)
            Ignore(seat, type, "it names another turn's shooter");
    } else if (type == MatchMessage::kHitResult &&
               XConvert::ToObject<HitResultInfoDef>(message).cFirstHitIndex == kEndTheGameFirstHit) {
        // Whichever seat sends it loses, even out of turn.
        Forfeit(seat);
    } else if (const auto ending = m_referee->OnOwnMessage(seat, type, message)) {
        m_ending = ending;
    } else if (seat == m_standing.shooter) {
        OnShooterMessage(type, message);
    } else if (type != MatchMessage::kTimeOut) {
        // The watcher's time-out is expected, and counts for nothing.
        Ignore(seat, type, "it comes from the watcher");
    }
}

void Match::OnShooterMessage(int type, ByteView message) {
    // Aims, placements and further requests are ignored from the request until the next turn, or
    // until the shooter logs in again.
    if (m_shotIsUnderWay) {
        if (type == MatchMessage::kHitResult)
            OnShotReport(message);
        else
            Ignore(m_standing.shooter, type, "a shot is under way");
        return;
    }
    switch (type) {
    case MatchMessage::kMoveStick: return OnAim(message);
    case MatchMessage::kMoveWhiteBall: return OnPlacement(message);
    case MatchMessage::kHitRequest: return OnShotRequest(message);
    case MatchMessage::kTimeOut:
        // The watcher reports a time-out too, and may be the shooter by the time that it arrives.
        if (IsShooter(XConvert::ToObject<HitTimeDef>(message).cNowPlayerTableNumExtra))
            return OnTimeOut();
        return Ignore(m_standing.shooter, type, "it names another turn's shooter");
    case MatchMessage::kHitResult: return Ignore(m_standing.shooter, type, "no shot is under way");
    default: return Ignore(m_standing.shooter, type, "a game has no use for it");
    }
}

void Match::OnAim(ByteView message) {
    const auto aim = XConvert::ToObject<MoveStickInfoDef>(message);
    if (!IsShooter(aim.cTableNumExtra))
        return Ignore(m_standing.shooter, MatchMessage::kMoveStick, kWrongSeat);
    if (!IsValid(aim))
        return Ignore(m_standing.shooter, MatchMessage::kMoveStick, kImpossible);
    m_layout.stick.f2StickDir = aim.f2StickDir;
    Relay(message);
}

void Match::OnPlacement(ByteView message) {
    const auto placement = XConvert::ToObject<MoveWhiteBallInfoDef>(message);
    if (!IsShooter(placement.cTableNumExtra))
        return Ignore(m_standing.shooter, MatchMessage::kMoveWhiteBall, kWrongSeat);
    if (!IsValid(placement, m_dialect.table))
        return Ignore(m_standing.shooter, MatchMessage::kMoveWhiteBall, kImpossible);
    if (m_standing.whiteBallState == WhiteBallState::kAsItLies)
        return Ignore(m_standing.shooter, MatchMessage::kMoveWhiteBall, "the cue ball is not in hand");
    // The watcher is sent each valid move, but only the spot where the ball is dropped is kept.
    if (placement.cMoveState == kMoveStateDropped)
        m_layout.placement = placement.f2WhiteBallPos;
    Relay(message);
}

void Match::OnShotRequest(ByteView message) {
    const auto request = XConvert::ToObject<HitReqDef>(message);
    if (!IsShooter(request.cTableNumExtra))
        return Ignore(m_standing.shooter, MatchMessage::kHitRequest, kWrongSeat);
    if (!IsValid(request))
        return Ignore(m_standing.shooter, MatchMessage::kHitRequest, kImpossible);
    m_layout.stick = request;
    m_shotIsUnderWay = true;
    Relay(message);
}

void Match::OnShotReport(ByteView message) {
    // The report is checked in full before anything is relayed or changed, so one that throws
    // leaves the game at the same turn.
    const ShotReport report = ShotReport::Read(message, m_dialect.table);
    if (!IsShooter(report.head.cTableNumExtra))
        throw WireError("a shot report names the wrong seat");
    CheckFinalPoses(report.payload, m_standing.onTable | kCueBall, m_dialect.table);
    const Shot shot = ShotOf(report, m_standing.onTable);
    // This comes before the judging: Relay finds the watcher through m_standing, which the next
    // turn may swap, and the watcher should have the shot before its scores.
    Relay(message);

    ++m_layout.shots;
    m_layout.placement.reset();
    m_layout.poses.clear();
    for (const BallTrajectory& ball : report.payload.balls)
        m_layout.poses.push_back(ball.finalPose);

    const Referee::Ruling ruling = m_referee->Judge(shot, m_layout);
    if (ruling.rackAgain) {
        m_layout = {};
        // AnnounceTurn adds one for the same shooter, so 0 makes the new rack start at shot 1
        // whoever plays.
        m_shotOfVisit = 0;
    }
    m_ending = ruling.ending;
    if (!m_ending)
        AnnounceTurn();
}

void Match::Tick() {
    if (m_clock.HasRunOut(Now(), m_seats[m_standing.shooter]->peer != nullptr))
        OnTimeOut();
}

void Match::OnTimeOut() {
    const int shooter = m_standing.shooter;
    // The count is per seat over the whole game and is not reset. With a limit of 3, the third
    // time-out ends the game without a foul being judged.
    if (++m_timeOuts[shooter] >= m_settings.timeOutsToLose) {
        m_ending = Ending{Opponent(shooter), LossKind::kTimeOuts};
        return;
    }
    // Its table has moved on without the report. Logging in again puts the balls back.
    if (Peer* peer = m_seats[shooter]->peer; peer && m_shotIsUnderWay)
        peer->Close();
    m_referee->JudgeTimeOut();
    AnnounceTurn();
}

void Match::AnnounceTurn() {
    const Standing standing = m_referee->GetStanding();
    // Compared with the old standing before that is overwritten: shot 3 is followed by 4 for the
    // same shooter, by 1 for the other.
    m_shotOfVisit = standing.shooter == m_standing.shooter ? m_shotOfVisit + 1 : 1;
    m_standing = standing;
    m_shotIsUnderWay = false;
    // Only the direction survives; the rest of the last shot's stick is cleared.
    m_layout.stick = {.f2StickDir = m_layout.stick.f2StickDir};
    // After a time-out with the cue ball in hand, a placement may remain from the last shooter;
    // the next one places it afresh.
    if (standing.spotted & kCueBall)
        m_layout.placement.reset();

    m_journal.Turn(m_tableId, m_seats, standing, m_layout);
    // The turn is only announced here; a client's own message starts the clock, in OnMessage.
    m_clock.Announce(Now());
    Broadcast(m_seats, m_referee->TurnMessage({m_shotOfVisit, m_settings.seconds}));
}

void Match::Resume(int seat) {
    // A shot that was requested but never reported is played again.
    if (seat == m_standing.shooter)
        m_shotIsUnderWay = false;
    // The state of the table goes first, then the turn. The seconds are those left, not a full
    // turn, and the shot number does not advance.
    m_seats[seat]->Send(m_referee->ResumeMessage(m_layout, m_tableId));
    m_seats[seat]->Send(m_referee->TurnMessage({m_shotOfVisit, m_clock.SecondsLeft(Now()), true}));
}

void Match::Ignore(int seat, int type, std::string_view reason) const {
    m_journal.Ignored(m_seats[seat]->account->userId, type, reason);
}

void Match::Relay(ByteView message) const {
    m_seats[Opponent(m_standing.shooter)]->Send(message);
}

} // namespace billiards::server
