#pragma once

#include "foundation/wire/XConvert.h"
#include "match/wire/MatchMessages.h"
#include "physics/payload/ShotPayload.h"

namespace billiards {

/// A running game as the server restores it: the game's own record, then the balls once a shot has been played.
template <class Extra>
struct AgainLogin {
    Extra extra;
    /// By ball id; empty before the first shot.
    std::vector<BallPose> poses;

    /// Throws WireError for a short message, or a seat, rack, aim or cue-ball position that is not sound.
    static AgainLogin Read(ByteView message) {
        std::size_t offset = Extra::kOffset;
        AgainLogin login{XConvert::ToObject<Extra>(message, offset)};
        const Extra& extra = login.extra;
        const TableMeasures& table = MeasuresOf(Extra::kTable);
        if (!extra.HasValidSeats() || !IsRack(extra.cBallIndex) || !IsSpinPoint(extra.f2BallSideInfo) ||
            !IsPower(extra.fPowerPercent) || !(extra.f2StickDir == FloatPair{} || IsDirection(extra.f2StickDir)) ||
            (extra.cIfWhiteBallFreeMove == 1 && !IsOnTable(extra.f2WhiteBallPos, table)))
            throw WireError("the state of the running game is not sound");
        if (extra.iTotalShootCount > 0)
            login.poses = XConvert::ToList<BallPose>(message, offset, table.ballCount);
        return login;
    }
};

} // namespace billiards
