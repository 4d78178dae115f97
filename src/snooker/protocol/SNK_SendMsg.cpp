/*
 * Fills snooker's outgoing messages and hands each to Send with its id. The two clock messages
 * share one layout and differ in their id alone. Shot reports take another path: WriteShotReport
 * only returns the bytes, which the shared ShotReport writer produces.
 */
#include "snooker/protocol/SNK_SendMsg.h"

#include "match/wire/ShotReport.h"
#include "physics/PhysicsManager.h"
#include "snooker/protocol/wire/SNK_Messages.h"

namespace billiards {

void SNK_SendMsg::SendPlayerTimeOut() const {
    Send(SNK_FactoryMessage::SNK_HIT_TIME_OUT_MSG, SNK_HitTimeOutDef{ClockRecord()});
}

void SNK_SendMsg::SendPlayerTimeBegin() const {
    Send(SNK_FactoryMessage::EB_HIT_TIME_BEGIN_MSG, SNK_HitTimeBeginDef{ClockRecord()});
}

void SNK_SendMsg::SendSurrendMsg() const {
    Send(SNK_FactoryMessage::SNK_PLAYER_SURRENDER_MSG, SNK_PlayerSurrenderDef{.cTableNumExtra = OwnSeat()});
}

void SNK_SendMsg::SendMoveColorBallInfo(int iBallID, float fDeltaTime, int iMoveState) const {
    const BallListener* ball = PhysicsManager::Instance()->GetBallByID(iBallID);
    // An id without a ball sends nothing.
    if (!ball)
        return;
    // The position on the table is x and z, so y is left out. The move state must lie within -128
    // to 127 to survive the cast to a signed byte.
    const Vector3 position = ball->Position();
    Send(SNK_FactoryMessage::SNK_MOVE_COLOR_BALL_INFO_MSG,
         SNK_MoveColorBallInfoDef{.cTableNumExtra = OwnSeat(),
                                  .cMoveState = static_cast<std::int8_t>(iMoveState),
                                  .fExTime = fDeltaTime,
                                  .iBallID = iBallID,
                                  .f2ColorBallPos = {position.x, position.z}});
    Log::Info("SendMoveWhiteBallInfo [{}] {:.7f} {}", iMoveState, position.x, position.z);
}

Bytes SNK_SendMsg::WriteShotReport(const HitResultInfoDef& head, const ShotPayload& payload) const {
    return ShotReport::Write(head, payload);
}

} // namespace billiards
