#include "eightball/protocol/wire/EightBallRack.h"

#include <algorithm>
#include <numeric>

namespace billiards {
namespace {

constexpr std::int8_t kEight = 8;
/// Rack positions: the middle of the third row, and the two ends of the last.
constexpr int kMiddle = 4;
constexpr int kLeftCorner = 10;
constexpr int kRightCorner = 14;

bool IsSmall(std::int8_t id) {
    return id < kEight;
}

} // namespace

EightBallRack ShuffledRack(std::mt19937& random) {
    EightBallRack rack{};
    std::iota(rack.begin(), rack.end(), 1);
    do {
        std::ranges::shuffle(rack, random);
        std::iter_swap(std::ranges::find(rack, kEight), rack.begin() + kMiddle);
    } while (IsSmall(rack[kLeftCorner]) == IsSmall(rack[kRightCorner]));
    return rack;
}

} // namespace billiards
