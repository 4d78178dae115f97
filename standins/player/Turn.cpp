/*
 * Works out from the balls on the table, one bit per ball id, which may be hit, which come on next
 * and which must not drop. ObjectBallsOn gathers that set, and the two rule functions derive a
 * Turn from it and keep no state between calls.
 */
#include "standins/player/Turn.h"

namespace billiards::player {
namespace {

// Both ends are included: BallRange(1, 7) is 256 - 2 = 254, which is bits 1 to 7.
constexpr Balls BallRange(int first, int last) {
    return (2ULL << last) - (1ULL << first);
}

constexpr Balls kSmallBalls = BallRange(1, 7);
constexpr Balls kEight = BallRange(8, 8);
constexpr Balls kBigBalls = BallRange(9, 15);

constexpr Balls kReds = BallRange(1, kFirstColourId - 1);
constexpr Balls kColours = BallRange(kFirstColourId, kLastColourId);
constexpr int kTargetRed = 0;
constexpr int kTargetAnyColour = 1;
constexpr int kTargetYellow = 2;

Balls ColourOfValue(int value) {
    // The mask drops an id past the last colour, so asking for the one after black (7 + 1) yields
    // an empty set.
    return Balls().set(kFirstColourId + value - kTargetYellow) & kColours;
}

} // namespace

Turn EightBallTurn(Balls onTable, Group group) {
    // With no group chosen yet, all but the eight count as own.
    const Balls own = onTable & (group == Group::Small ? kSmallBalls : group == Group::Big ? kBigBalls : ~kEight);
    if (own.none())
        return {.on = kEight};
    return {.on = own, .onNext = own.count() == 1 ? kEight : own, .forbidden = kEight};
}

Turn SnookerTurn(Balls onTable, int target) {
    const Balls reds = onTable & kReds;
    Turn turn;
    if (target == kTargetRed)
        turn = {.on = reds, .onNext = kColours};
    else if (target == kTargetAnyColour)
        turn = {.on = kColours, .onNext = reds.any() ? reds : ColourOfValue(kTargetYellow), .onlyOne = true};
    else
        turn = {.on = ColourOfValue(target), .onNext = ColourOfValue(target + 1)};
    turn.forbidden = onTable & ~turn.on;
    return turn;
}

Balls ObjectBallsOn(const PhysicsTable& table) {
    Balls balls;
    for (const BallListener& ball : table.ObjectBalls())
        balls[ball.ID()] = ball.IsOnTable();
    return balls;
}

} // namespace billiards::player
