#pragma once

#include "match/protocol/MatchSendMsg.h"

namespace billiards {

class SNK_SendMsg final : public MatchSendMsg {
public:
    SNK_SendMsg() : MatchSendMsg(0) {}
    /// Empty while another game's sender holds the shared slot.
    static Handle<SNK_SendMsg> GetInstance() { return InstanceOf<SNK_SendMsg>(); }

    void SendPlayerTimeOut() const override;
    void SendPlayerTimeBegin() const override;
    void SendSurrendMsg() const;
    /// For the test panel: tells where that colour lies now.
    void SendMoveColorBallInfo(int iBallID, float fDeltaTime, int iMoveState) const;

private:
    Bytes WriteShotReport(const HitResultInfoDef& head, const ShotPayload& payload) const override;
};

} // namespace billiards
