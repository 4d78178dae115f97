#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace billiards {

/// Ball ids by rack position, as `EB_GameStartServerDef::cBallIndex` carries them: from the apex, row by row.
using EightBallRack = std::array<std::int8_t, 15>;

/// A rack as eight-ball deals it: the 8 in the middle of the third row, a ball of each group in the two rear corners,
/// and the others at random. The same generator state gives the same rack.
EightBallRack ShuffledRack(std::mt19937& random);

} // namespace billiards
