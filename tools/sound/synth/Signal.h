#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

/// One channel of samples; full scale is 1.
using Signal = std::vector<float>;

struct StereoSignal {
    Signal left;
    Signal right;
};

inline std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}
inline double ToSeconds(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

/// A sine that dies away: one way in which a body vibrates.
struct Mode {
    double hertz = 0;
    /// Seconds in which it falls by 60 dB.
    double ring = 0;
    double gain = 1;
};

/// Adds a mode that starts with the signal. One too high for the sample rate is left out.
void AddMode(Signal& signal, const Mode& mode);
/// Opens the signal's first seconds, or closes its last, along half a cosine.
void FadeIn(Signal& signal, double seconds);
void FadeOut(Signal& signal, double seconds);
/// Takes away what lies below hearing, a constant offset included.
void RemoveRumble(Signal& signal);
float Peak(const Signal& signal);
void Amplify(Signal& signal, float gain);

} // namespace sound
