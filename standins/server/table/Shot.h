#pragma once

#include <cstdint>

namespace billiards::server {

/// A set of balls: bit n stands for ball id n.
using BallSet = std::uint32_t;

constexpr BallSet Ball(int id) {
    return BallSet{1} << id;
}

/// The balls `first` to `last`, both included.
constexpr BallSet BallRange(int first, int last) {
    return (Ball(last) << 1) - Ball(first);
}

constexpr BallSet kCueBall = Ball(0);

constexpr int kSeatCount = 2;
constexpr int kNobody = -1;

constexpr int Opponent(int seat) {
    return 1 - seat;
}

/// What the rules need to know of a shot.
struct Shot {
    /// Id of the first ball that the cue ball touched; 0 for none.
    int firstHit = 0;
    BallSet potted = 0;
    /// The balls that reached a cushion after that first contact.
    BallSet cushioned = 0;
};

} // namespace billiards::server
