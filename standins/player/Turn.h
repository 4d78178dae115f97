#pragma once

#include "physics/PhysicsTable.h"

#include <bitset>

namespace billiards::player {

/// Bit n stands for ball id n.
using Balls = std::bitset<32>;

/// What the rules ask of the shot to come.
struct Turn {
    /// The balls that may be hit first, and that count when they drop.
    Balls on;
    /// The balls that will be on once one of these is potted.
    Balls onNext;
    /// Potting one of these is a foul, or loses the game.
    Balls forbidden;
    /// Whether potting two of the balls on at once is a foul, as it is with snooker's colours.
    bool onlyOne = false;
    bool isBreak = false;
    /// With the ball in hand: whether it must stay behind the head string or in the D.
    bool restricted = false;
};

enum class Group { None, Small, Big };

/// `onTable` holds the object balls only.
Turn EightBallTurn(Balls onTable, Group group);
/// Target 0 is a red, 1 any colour, 2 to 7 yellow to black.
Turn SnookerTurn(Balls onTable, int target);

Balls ObjectBallsOn(const PhysicsTable& table);

} // namespace billiards::player
