/*
 * Builds the messages that eight-ball sends to the server: the shot clock's, two for tests, and
 * the shot report in two layouts. The struct layout is a head followed by each ball's record and
 * its last keyframes. The other layout adds the cushion count to a given head and leaves the
 * writing to ShotReport. Both read the shot held by the physics manager, so they must run before
 * another shot replaces it.
 */
#include "eightball/protocol/EB_SendMsg.h"

#include "eightball/protocol/wire/EB_Messages.h"
#include "match/wire/ShotReport.h"
#include "physics/PhysicsManager.h"

#include <algorithm>
#include <span>

namespace billiards {
namespace {

/// How many of a ball's last keyframes the older report layout carries.
constexpr std::size_t kLastKeyframesByStruct = 2;

} // namespace

// Carries the same record as SendPlayerTimeBegin; only the message type tells them apart.
void EB_SendMsg::SendPlayerTimeOut() const {
    Send(EB_FactoryMessage::EB_HIT_TIME_OUT_MSG, ClockRecord());
}

void EB_SendMsg::SendPlayerTimeBegin() const {
    Send(EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG, ClockRecord());
}

void EB_SendMsg::TestSendHitBall() const {
    Send(EB_FactoryMessage::EB_HIT_REQ_MSG, EB_HitReqDef());
}

void EB_SendMsg::TestSendGameEnd() const {
    Send(EB_FactoryMessage::EB_HIT_RESULT_INFO_MSG, EB_HitResultInfoDef{{.cFirstHitIndex = -1}});
}

void EB_SendMsg::SendHitResult_ByStruct(int cFirstHitIndex) const {
    const ShotSimulation& shot = PhysicsManager::Instance()->Shot();
    const EB_HitResultInfoDef head{
        {.cTableNumExtra = OwnSeat(),
         .ucInfoVersion = kShotReportVersion,
         .ucInfoHeadLen = static_cast<std::uint8_t>(XConvert::GetObjectSize<EB_HitResultInfoDef>()),
         .cFirstHitIndex = static_cast<std::int8_t>(cFirstHitIndex),
         .uiIntoPocketInfo = shot.IntoPocketMask()}};
    RecordList records{XConvert::ToByte(head)};
    // A ball's id is its position in the payload, from 0. A ball without keyframes still gets its
    // record, with a count of 0.
    std::int32_t ballId = 0;
    for (const BallTrajectory& ball : shot.Payload().balls) {
        // A ball with five keyframes sends its last two, and one with a single keyframe sends that
        // one. The limit also keeps last() within the span, which it requires.
        const std::size_t count = std::min(ball.records.size(), kLastKeyframesByStruct);
        Log::Info("SendHitResult ball[{} move info num[{}] ", ballId, count);
        // Goes ahead of the keyframes, since its count says how many of them follow for this ball.
        records.push_back(XConvert::ToByte(EB_HRI_OneBallInfoDef{ballId++, static_cast<std::int32_t>(count)}));
        for (const BallMoveInfo_Short& record : std::span(ball.records).last(count))
            records.push_back(XConvert::ToByte(EB_HRI_InfoDetailDef{record.ui16Time, record.ucState, record.pose}));
    }
    Send(EB_FactoryMessage::EB_HIT_RESULT_INFO_MSG, records);
}

Bytes EB_SendMsg::WriteShotReport(const HitResultInfoDef& head, const ShotPayload& payload) const {
    // Taken from the physics manager's shot and not from the payload passed in, so the two must
    // belong to the same shot.
    const auto cushioned = static_cast<std::int32_t>(PhysicsManager::Instance()->Shot().HitBoardBalls().size());
    Log::Info("This time board be hit with [{}] balls", cushioned);
    return ShotReport::Write(EB_HitResultInfoDef{head, cushioned}, payload);
}

} // namespace billiards
