/*
 * Advances a 64-bit state by a fixed step and scrambles it into each output, from which Value and
 * Range derive theirs.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

std::uint64_t Random::Next() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly, so nothing rounds up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int Random::Range(int low, int high) {
    if (high <= low)
        return low;
    // Widened first, as the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

} // namespace engine
