/*
 * Packs the break's pots into one byte and reads them back, checks the seats and racks that
 * messages carry, and renders shot report parts as text.
 */
#include "eightball/protocol/wire/EB_Messages.h"

#include <fmt/core.h>

namespace billiards {
namespace {

constexpr int kWasBreakBit = 1 << 6;
constexpr int kGroupCountBits = 3;
constexpr int kGroupCountMask = (1 << kGroupCountBits) - 1;

// Seats on the wire count from 1, hence the subtraction. An owner of 0 passes because the table
// may be open, but a shooter of 0 fails.
bool AreShooterAndOwner(int shooter, int smallOwner) {
    return IsSeat(shooter - 1) && (smallOwner == 0 || IsSeat(smallOwner - 1));
}

} // namespace

EB_BreakInfo EB_BreakInfo::Unpack(std::int8_t bits) {
    // Without the break bit the counts are ignored and come out as 0.
    if (!(bits & kWasBreakBit))
        return {};
    // For 74, which is 64 + 8 + 2, the low three bits give 2 small balls and the next three give 1
    // big ball. The mask after the shift also drops the break bit.
    return {true, bits & kGroupCountMask, bits >> kGroupCountBits & kGroupCountMask};
}

std::int8_t EB_BreakInfo::Pack() const {
    // The counts are not masked, so each must stay within 0 to 7, the size of a group; 8 small
    // balls would read back as a big one. The largest value, 64 + 56 + 7 = 127, still fits the
    // signed byte.
    return static_cast<std::int8_t>(wasBreak ? kWasBreakBit | bigBalls << kGroupCountBits | smallBalls : 0);
}

bool EB_GameAgainLoginExtraDef::HasValidSeats() const {
    return AreShooterAndOwner(cNowShootPlayer, cPlayerOfSmallNumBall);
}

bool IsValid(const EB_GameStartServerDef& start) {
    return IsRack(start.cBallIndex);
}

bool IsValid(const EB_HitServerDef& turn) {
    return AreShooterAndOwner(turn.cTableNumExtra, turn.cPlayerOfSmallNumBall);
}

std::string ToString(const EB_V3& vector) {
    return fmt::format("[x={}, y={}, z={}]", vector.x, vector.y, vector.z);
}

std::string ToString(const EB_ObjectInfo& pose) {
    return fmt::format("EB_ObjectInfo=[position={}, rotation={}]", ToString(pose.position), ToString(pose.rotation));
}

std::string ToString(const EB_HitResultInfoDef& head) {
    return fmt::format("EB_HitResultInfoDef=[cTableNumExtra: {}, ucInfoVersion: {}, ucInfoHeadLen: {}, "
                       "cFirstHitIndex: {}, uiHitBoardState: {}, uiTotalMsgLen: {}, ucMemSize: {}, "
                       "ucQualityLevel: {}, ucCalculateTime: {}, ucPureCalculateTime: {}]",
                       head.cTableNumExtra, head.ucInfoVersion, head.ucInfoHeadLen, head.cFirstHitIndex,
                       head.uiHitBoardState, head.uiTotalMsgLen, head.ucMemSize, head.ucQualityLevel,
                       head.ucCalculateTime, head.ucPureCalculateTime);
}

} // namespace billiards
