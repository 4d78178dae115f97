/*
 * Plays the other side of a match over a socket, without simulating anything. LogIn opens the link
 * and asks to enter, and Pump then records each message and lets Answer reply, which is how the
 * seat becomes known and the ready request goes out. The requests of a turn carry that seat, so
 * they need a Pump that has seen the player's own info first. A shot's result is built from a
 * StagedShot: each ball gets a made-up path, and the pots and cushions become bit masks.
 */
#include "tests/match/support/ScriptedOpponent.h"

#include "eightball/protocol/wire/EB_Messages.h"
#include "foundation/wire/FactoryMessage.h"
#include "lobby/wire/TableMessages.h"
#include "physics/PhysicsTable.h"
#include "physics/ball/Keyframes.h"

namespace billiards {
namespace {

constexpr std::int8_t kRoomCodeLogin = 2;
constexpr float kGlideSeconds = 0.4f;
/// Balls drop in the order in which they are named.
constexpr float kSecondsBetweenPots = 0.2f;

// Two keyframes are enough for a straight glide, since the rotation stays as it is. The final pose
// is taken from the packed end key, so the two agree whatever packing does to the position.
BallTrajectory Glide(const BallListener& ball, const TableMeasures& table, TablePoint to, float seconds) {
    const auto record = [&](float time, Vector3 position) {
        return Keyframes::Pack({.fTime = time, .ptPos = position, .rotation = ball.Body().Rotation()},
                               table.positionStep);
    };
    const BallMoveInfo_Short end = record(seconds, {to.x, table.BallHeight(), to.z});
    return {end.pose, {record(0, ball.Position()), end}};
}

BallTrajectory Stage(const StagedShot& shot, const BallListener& ball, const TableMeasures& table) {
    BallTrajectory trajectory;
    const auto pot = std::ranges::find(shot.potted, ball.ID());
    if (pot != shot.potted.end()) {
        const auto earlierPots = static_cast<float>(pot - shot.potted.begin());
        trajectory = Glide(ball, table, table.pockets[2].centre, kGlideSeconds + kSecondsBetweenPots * earlierPots);
    } else if (ball.IsOnTable()) {
        const TablePoint here{ball.Position().x, ball.Position().z};
        return Glide(ball, table, shot.moved.contains(ball.ID()) ? shot.moved.at(ball.ID()) : here, kGlideSeconds);
    }
    // Reached by potted balls, whose glide ended at cloth height, and by balls that were off the
    // table before the shot.
    trajectory.finalPose.position.y = BallPose::kOffTableY;
    return trajectory;
}

} // namespace

void ScriptedOpponent::LogIn(const server::Account& account, int port) {
    m_link.emplace(MessageLink::Dial(port));
    m_userId = account.userId;
    m_playsSnooker = account.gameId == server::kSnookerGameId;
    Send(FactoryMessage::AUTHEN_REQ_MSG, AuthenReqDef{.UserID = account.userId,
                                                      .UserToken = account.token,
                                                      .AuthType = account.roomCode ? kRoomCodeLogin : std::int8_t{},
                                                      .RoomCode = account.roomCode});
}

void ScriptedOpponent::Pump() {
    // Without a link there is no message, and the loop ends at once.
    while (const std::optional<Bytes> message = m_link ? m_link->Receive() : std::nullopt) {
        received.Add(*message);
        Answer(MessageLog::TypeOf(*message), *message);
    }
}

void ScriptedOpponent::Answer(int type, ByteView message) {
    if (type == AG_FactoryMessage::GAME_GAMEINFO_RES_MSG) {
        if (XConvert::ToObject<GameInfoResDef>(message).ResType == GameInfoKind::kMustSitDown)
            Send(AG_FactoryMessage::GAME_SITDOWN_REQ_MSG, GameSitDownReqDef{.TableNumExtra = -1});
    } else if (type == AG_FactoryMessage::GAME_PLAYER_INFO_MSG) {
        // Positions count from 1 here, so position 1 is seat 0. Info about another player is the
        // cue to get ready.
        if (const auto player = XConvert::ToObject<ClientPlayerInfoDef>(message); player.UserID == m_userId)
            m_seat = player.cServerTablePos - 1;
        else
            GetReady();
    }
}

void ScriptedOpponent::GetReady() const {
    Send(AG_FactoryMessage::GAME_READY_REQ_MSG, MsgHeadDef{});
}

void ScriptedOpponent::Aim(FloatPair direction) const {
    Send(MatchMessage::kMoveStick, MoveStickInfoDef{.cTableNumExtra = SeatField(), .f2StickDir = direction});
}

void ScriptedOpponent::PlaceCueBall(TablePoint place) const {
    Send(MatchMessage::kMoveWhiteBall, MoveWhiteBallInfoDef{.cTableNumExtra = SeatField(),
                                                            .cMoveState = kMoveStateDropped,
                                                            .f2WhiteBallPos = {place.x, place.z}});
}

void ScriptedOpponent::RequestShot(FloatPair spin) const {
    Send(MatchMessage::kHitRequest,
         HitReqDef{.cTableNumExtra = SeatField(), .f2StickDir = {1, 0}, .f2BallSideInfo = spin, .fPowerPercent = 0.5f});
}

Bytes ScriptedOpponent::ReportOf(const StagedShot& shot, const PhysicsTable& table) const {
    HitResultInfoDef head{.cTableNumExtra = SeatField(), .cFirstHitIndex = static_cast<std::int8_t>(shot.firstHit)};
    // Bit n stands for ball n: potting 0 and 8 gives 1 + 256 = 257.
    for (const int id : shot.potted)
        head.uiIntoPocketInfo |= 1U << id;
    ShotPayload payload;
    for (const BallListener& ball : table.Balls()) {
        payload.balls.push_back(Stage(shot, ball, table.Measures()));
        // IsOnTable tells of the time before the shot, so a potted ball is counted too.
        if (shot.reachesCushions && ball.IsOnTable())
            head.uiHitBoardState |= 1U << ball.ID();
    }
    Bytes report =
        m_playsSnooker ? ShotReport::Write(head, payload) : ShotReport::Write(EB_HitResultInfoDef{head}, payload);
    LogicDataPack().Pack(report, MatchMessage::kHitResult);
    return report;
}

void ScriptedOpponent::TimeOut() const {
    Send(MatchMessage::kTimeOut, HitTimeDef{.cTableNumExtra = SeatField(), .cNowPlayerTableNumExtra = SeatField()});
}

} // namespace billiards
