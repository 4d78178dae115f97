#include "eightball/protocol/EB_SendMsg.h"

#include "eightball/protocol/wire/EB_Messages.h"
#include "match/wire/ShotReport.h"
#include "physics/PhysicsManager.h"

namespace billiards {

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

Bytes EB_SendMsg::WriteShotReport(const HitResultInfoDef& head, const ShotPayload& payload) const {
    const auto cushioned = static_cast<std::int32_t>(PhysicsManager::Instance()->Shot().HitBoardBalls().size());
    Log::Info("This time board be hit with [{}] balls", cushioned);
    return ShotReport::Write(EB_HitResultInfoDef{head, cushioned}, payload);
}

} // namespace billiards
