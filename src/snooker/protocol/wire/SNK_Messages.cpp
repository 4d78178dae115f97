/*
 * Range checks for three snooker messages, each false when an id, a seat or a position lies
 * outside its limits.
 */
#include "snooker/protocol/wire/SNK_Messages.h"

namespace billiards {
namespace {

constexpr int kBlackTargetIndex = 7;

} // namespace

bool IsValid(const SNK_GameStartServerDef& start) {
    return IsRack(start.cBallIndex);
}

bool IsValid(const SNK_HitServerDef& turn) {
    // A target of 8 would make ColourOfValue name id 17, past the black.
    return IsSeat(turn.cTableNumExtra) && turn.cPlayerNextBallIndex >= 0 &&
           turn.cPlayerNextBallIndex <= kBlackTargetIndex;
}

bool IsValid(const SNK_MoveColorBallInfoDef& placement) {
    return IsColourId(placement.iBallID) && IsOnTable(placement.f2ColorBallPos, kSnookerTable);
}

} // namespace billiards
