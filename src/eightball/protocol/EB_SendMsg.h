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
    /// Does nothing: the scene's command authenticates through the framework's sender when the link comes up.
    void SendAuthRequest() const {}

    /// The older layout of the shot report, which no receiver reads and the match never sends: the head up to the
    /// pots, then for each ball its block head and at most its last two keyframes, uncompressed and without volume
    /// bytes or final poses.
    void SendHitResult_ByStruct(int cFirstHitIndex) const;

    /// For the test overlay: an empty shot request, and a bare report that asks the server to end the game.
    void TestSendHitBall() const;
    void TestSendGameEnd() const;

private:
    Bytes WriteShotReport(const HitResultInfoDef& head, const ShotPayload& payload) const override;
};

} // namespace billiards
