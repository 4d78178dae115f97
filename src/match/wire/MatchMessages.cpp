/*
 * Checks the values in match messages: directions, spin points, power, positions and racks each
 * have a test, and the IsValid overloads combine them for whole messages. The range tests are
 * written so that NaN fails.
 */
#include "match/wire/MatchMessages.h"

#include <algorithm>
#include <numeric>

namespace billiards {
namespace {

constexpr float kShortestDirection = 1e-6f;
constexpr float kLongestDirection = 1e6f;
/// How far beyond the bed a ball may rest between the jaws, in metres.
constexpr float kPocketMouthDepth = 0.12f;

/// False for NaN.
bool IsWithin(float value, float low, float high) {
    return value >= low && value <= high;
}

} // namespace

bool IsDirection(FloatPair direction) {
    // Only the length counts, so a direction need not be normalized, but a zero one fails.
    return IsWithin(std::hypot(direction[0], direction[1]), kShortestDirection, kLongestDirection);
}

bool IsSpinPoint(FloatPair spin) {
    return IsWithin(spin[0], 0, 1) && std::isfinite(spin[1]);
}

bool IsPower(float power) {
    return IsWithin(power, 0, 1);
}

bool IsOnTable(FloatPair position, const TableMeasures& table) {
    const TableArea& bed = table.freeBed;
    // With bed.maxX at 1, a ball at 1.1 passes and one at 1.13 fails.
    return IsWithin(position[0], bed.minX - kPocketMouthDepth, bed.maxX + kPocketMouthDepth) &&
           IsWithin(position[1], bed.minZ - kPocketMouthDepth, bed.maxZ + kPocketMouthDepth);
}

bool IsRack(std::span<const std::int8_t> ballIds) {
    std::vector<std::int8_t> inOrder(ballIds.size());
    std::iota(inOrder.begin(), inOrder.end(), 1);
    // The ids must be 1 to n, each once: {2, 3, 1} passes, {1, 1, 3} fails.
    return std::ranges::is_permutation(ballIds, inOrder);
}

bool IsValid(const MoveStickInfoDef& aim) {
    return IsDirection(aim.f2StickDir);
}

bool IsValid(const MoveWhiteBallInfoDef& placement, const TableMeasures& table) {
    return IsOnTable(placement.f2WhiteBallPos, table);
}

bool IsValid(const HitReqDef& request) {
    return IsDirection(request.f2StickDir) && IsSpinPoint(request.f2BallSideInfo) && IsPower(request.fPowerPercent);
}

} // namespace billiards
