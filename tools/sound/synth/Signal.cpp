/*
 * Builds and reworks sample buffers in place. Modes are added to what a buffer already holds, so
 * several calls sum into one sound, which the fades, the low cut and the gain then shape. No
 * function here changes a buffer's length or keeps state between calls.
 */
#include "tools/sound/synth/Signal.h"

#include <algorithm>

namespace sound {
namespace {

constexpr double kHighestHertz = 0.45 * kSampleRate;
constexpr double kRumbleHertz = 22;
constexpr double kMinus60Decibels = 1e-3;
constexpr double kRingsUntilSilent = 1.6;

// Rises from 0 at index 0 to just below 1 at the last index. A length of 0 would divide by zero,
// but the callers' loops are then empty.
float HalfCosine(std::size_t index, std::size_t length) {
    return static_cast<float>(0.5 - 0.5 * std::cos(0.5 * kTurn * double(index) / double(length)));
}

} // namespace

void AddMode(Signal& signal, const Mode& mode) {
    if (mode.hertz > kHighestHertz)
        return;
    const double step = kTurn * mode.hertz / kSampleRate;
    const double loss = std::pow(kMinus60Decibels, 1 / (mode.ring * kSampleRate));
    const double feedback = 2 * loss * std::cos(step);
    // Stops after 1.6 rings, 96 dB down, or at the buffer's end.
    const std::size_t length = std::min(signal.size(), ToSamples(mode.ring * kRingsUntilSilent));
    double now = 0;
    // Sample n is gain * loss^n * sin(n * step). With samples 0 and 1 seeded, the loop derives
    // each later one from the two before it.
    double next = mode.gain * loss * std::sin(step);
    for (std::size_t i = 0; i < length; ++i) {
        signal[i] += static_cast<float>(now);
        const double after = feedback * next - loss * loss * now;
        now = next;
        next = after;
    }
}

void FadeIn(Signal& signal, double seconds) {
    const std::size_t length = std::min(signal.size(), ToSamples(seconds));
    for (std::size_t i = 0; i < length; ++i)
        signal[i] *= HalfCosine(i, length);
}

void FadeOut(Signal& signal, double seconds) {
    const std::size_t length = std::min(signal.size(), ToSamples(seconds));
    for (std::size_t i = 0; i < length; ++i)
        signal[signal.size() - 1 - i] *= HalfCosine(i, length);
}

void RemoveRumble(Signal& signal) {
    const double follow = kTurn * kRumbleHertz / kSampleRate;
    double low = 0;
    for (float& sample : signal) {
        // Starting from 0, `low` needs some milliseconds to catch up with a constant offset.
        low += follow * (sample - low);
        sample -= static_cast<float>(low);
    }
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal)
        sample *= gain;
}

} // namespace sound
