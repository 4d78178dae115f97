#pragma once

#include "engine/core/Math.h"
#include "lobby/table/AG_SendMsg.h"
#include "match/wire/MatchMessages.h"

namespace billiards {

struct ShotPayload;

/// Sends the own player's moves in either game.
class MatchSendMsg : public AG_SendMsg {
public:
    /// Empty until a game's sender has filled the slot.
    static Handle<MatchSendMsg> GetInstance() { return AG_SendMsg::GetInstance().As<MatchSendMsg>(); }

    void SendMoveStickInfo(Vector3 v3Dir) const;
    void SendMoveWhiteBallInfo(Vector3 posWhiteBall, float fDeltaTime, int iMoveState) const;
    /// The direction is x and z; the spin a radius and an angle.
    void SendHitReq(Vector2 v2Dir, Vector2 v2BallSideInfo, float fPowerPercent, int iLeftTime) const;
    /// Reports the shot that the physics has just simulated, and marks its pots in the rules state.
    void SendHitResult(int cFirstHitIndex, std::int64_t liCalculateTicks, std::int64_t liPureCalculateTicks) const;
    virtual void SendPlayerTimeOut() const = 0;
    virtual void SendPlayerTimeBegin() const = 0;

protected:
    /// The number that this game's records give to server seat 0.
    explicit MatchSendMsg(int firstSeat) : m_firstSeat(firstSeat) {}

    std::int8_t OwnSeat() const;
    HitTimeDef ClockRecord() const;
    virtual Bytes WriteShotReport(const HitResultInfoDef& head, const ShotPayload& payload) const = 0;

private:
    int m_firstSeat;
};

} // namespace billiards
