/*
 * Maps time to the course of an animation. Eased gives the share of a change made at some
 * progress, and Wrapped folds elapsed seconds into 0..length. Both name lists must keep the order
 * of their enumerations, since a name's position is cast to the enumerator.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

/// Overshoots by a tenth.
float PullBack(float t) {
    // Puts the lowest point at t = 2 * 1.7 / (3 * 2.7), about 0.42, where the result is about
    // -0.1.
    constexpr float kPull = 1.7f;
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall and three ever lower hops.
float Bouncing(float t) {
    constexpr float kFallShare = 0.4f;
    // With the fall these add up to 1, so the last hop lands as the time runs out.
    constexpr float kHopShares[] = {0.32f, 0.18f, 0.1f};
    // Makes the fall cover exactly 1: 6.25 * 0.4 * 0.4.
    constexpr float kGravity = 1 / (kFallShare * kFallShare);
    if (t < kFallShare)
        return kGravity * t * t;
    t -= kFallShare;
    for (const float hop : kHopShares) {
        // Each hop is at 1 at both ends and dips between: the first reaches 1 - 6.25 * 0.16 * 0.16
        // = 0.84.
        if (t < hop)
            return 1 - kGravity * t * (hop - t);
        t -= hop;
    }
    return 1;
}

} // namespace

const std::vector<std::string_view>& EaseNames() {
    static const std::vector<std::string_view> names{"linear",     "in",     "out",  "inOut",   "inCubic", "outCubic",
                                                     "inOutCubic", "inBack", "back", "elastic", "bounce",  "step"};
    return names;
}

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    const float rest = 1 - t;
    // Keeps both ends exact whatever the rounding, and gives Step its jump to 1.
    if (t == 0 || t == 1)
        return t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    case Ease::InOut: return 0.5f - 0.5f * std::cos(kPi * t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Ease::InBack: return PullBack(t);
    case Ease::Back: return 1 - PullBack(rest);
    case Ease::Elastic: return 1 - rest * std::exp(-5 * t) * std::cos(6 * kPi * t);
    case Ease::Bounce: return Bouncing(t);
    case Ease::Step: break;
    }
    return 0;
}

const std::vector<std::string_view>& WrapModeNames() {
    static const std::vector<std::string_view> names{"once", "loop", "pingPong", "hold"};
    return names;
}

float Wrapped(WrapMode mode, float time, float length) {
    if (length <= 0)
        return 0;
    if (mode == WrapMode::Loop)
        return Repeat(time, length);
    // With length 2, time 3 gives 2 - |3 - 2| = 1, on the way back.
    if (mode == WrapMode::PingPong)
        return length - std::abs(Repeat(time, 2 * length) - length);
    return Clamp(time, 0, length);
}

} // namespace engine
