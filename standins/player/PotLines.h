#pragma once

#include "physics/PhysicsTable.h"
#include "standins/player/Turn.h"

#include <vector>

namespace billiards::player {

/// A way to pot a ball, by geometry alone.
struct PotLine {
    /// Where the cue ball must be when it touches.
    Vector3 ghost;
    /// From the ball to the pocket.
    Vector3 toPocket;
    /// 0 to 1: near and straight is easy.
    float ease = 0;
    /// The cosine of the cut: 1 is straight on.
    float cut = 1;
    /// From the cue ball to the ghost, and on from the ball to the pocket.
    float travel = 0;
};

/// The pots that are open to a cue ball at `cue`, easiest first.
std::vector<PotLine> FindPotLines(const PhysicsTable& table, Vector3 cue, Balls on);

/// The free place for a ball in hand that has the easiest pot, or where it lies when none has one.
Vector3 ChooseBallInHand(const PhysicsTable& table, const Turn& turn);

} // namespace billiards::player
