#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers for a seed everywhere. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// The game's one source, seeded by the system unless Seed is called. Main thread only.
    static Random& Shared();

    void Seed(std::uint64_t seed) { m_state = seed; }
    std::uint64_t Next();
    /// In 0..1, never 1.
    float Value();
    /// From `low` up to but without `high`; `low` when that range is empty.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }

    template <class Items>
    void Shuffle(Items& items) {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left)
            std::swap(items[left - 1], items[Range(0, left)]);
    }

private:
    std::uint64_t m_state;
};

} // namespace engine
