#pragma once

#include "match/protocol/MatchSendMsg.h"

namespace billiards {

class EB_SendMsg final : public MatchSendMsg {
public:
    EB_SendMsg() : MatchSendMsg(1) {}
    /// Empty while another game's sender holds the shared slot.
    static Handle<EB_SendMsg> GetInstance() { return InstanceOf<EB_SendMsg>(); }

    void SendPlayerTimeOut() const override;
    void SendPlayerTimeBegin() const override;

    /// For the test overlay: an empty shot request, and a bare report that asks the server to end the game.
    void TestSendHitBall() const;
    void TestSendGameEnd() const;

private:
    Bytes WriteShotReport(const HitResultInfoDef& head, const ShotPayload& payload) const override;
};

} // namespace billiards
