/*
 * Adds reverb in place with a feedback delay network. The mean of both channels is smeared by four
 * all-pass filters and fed into eight delay lines; what comes out of them is damped, weakened,
 * mixed among the paths and pushed back in with the new input. Each line is read and then pushed
 * once per sample, and its delay depends on that.
 */
#include "tools/sound/synth/Reverb.h"

#include <array>

namespace sound {
namespace {

// Primes, so that echoes never pile up on one sample.
constexpr std::array<std::size_t, 4> kDiffuserSamples = {113, 167, 283, 389};
constexpr std::array<std::size_t, 8> kEchoSamples = {809, 971, 1153, 1361, 1559, 1787, 2029, 2311};
constexpr double kDiffusion = 0.62;
constexpr double kTrebleKept = 0.6;

class DelayLine {
public:
    explicit DelayLine(std::size_t samples) : m_samples(samples) {}

    // The slot to be overwritten next holds the oldest sample, so a line of n samples returns what
    // went in n pushes ago.
    double Oldest() const { return m_samples[m_next]; }
    void Push(double sample) {
        m_samples[m_next] = sample;
        m_next = (m_next + 1) % m_samples.size();
    }
    /// Smears a click without colouring it.
    double AllPass(double input) {
        // Both reads must come before the push, which overwrites the sample they use. An input of
        // 1 gives -0.62 at once and 0.62 (1 - 0.62 squared) when it leaves the line.
        const double stored = input + kDiffusion * Oldest();
        const double output = Oldest() - kDiffusion * stored;
        Push(stored);
        return output;
    }

private:
    std::vector<double> m_samples;
    std::size_t m_next = 0;
};

struct EchoPath {
    DelayLine line;
    double gain = 0;
    // The low-pass filter's memory, carried from one sample to the next.
    double damped = 0;
};

/// A Hadamard transform: every path feeds all others and no energy is lost.
void Scatter(std::array<double, kEchoSamples.size()>& values) {
    // Spans 1, 2 and 4 pair up the indices that differ in one bit, so the number of paths must be
    // a power of two. Dividing by the root of 2 keeps the energy: 1 and 0 become 0.71 and 0.71.
    for (std::size_t span = 1; span < values.size(); span *= 2) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i & span)
                continue;
            const double a = values[i];
            const double b = values[i + span];
            values[i] = (a + b) / std::numbers::sqrt2;
            values[i + span] = (a - b) / std::numbers::sqrt2;
        }
    }
}

} // namespace

void AddReverb(StereoSignal& signal, double level, double ringSeconds) {
    std::vector<DelayLine> diffusers(kDiffuserSamples.begin(), kDiffuserSamples.end());
    std::vector<EchoPath> paths;
    // 1e-3 is -60 dB. With a ring of 1 s, a line of 0.05 s gets a gain of 0.71 per pass; longer
    // lines lose more per pass, so the paths die away at the same rate.
    for (const std::size_t samples : kEchoSamples)
        paths.push_back({DelayLine(samples), std::pow(1e-3, ToSeconds(samples) / ringSeconds)});
    const double typicalGain = paths[paths.size() / 2].gain;
    // Echoes build up more when the gain is close to 1; this factor evens that out, so the level
    // hardly depends on the ring.
    const double wet = level * std::sqrt(1 - typicalGain * typicalGain);

    for (std::size_t i = 0; i < signal.left.size(); ++i) {
        double input = 0.5 * (signal.left[i] + signal.right[i]);
        for (DelayLine& diffuser : diffusers)
            input = diffuser.AllPass(input);
        std::array<double, kEchoSamples.size()> echoes{};
        for (std::size_t p = 0; p < paths.size(); ++p) {
            // Moves 60 % of the way to the line's output, which weakens quick changes, the treble,
            // again on each pass.
            paths[p].damped += kTrebleKept * (paths[p].line.Oldest() - paths[p].damped);
            echoes[p] = paths[p].damped * paths[p].gain;
        }
        Scatter(echoes);
        signal.left[i] += static_cast<float>(wet * echoes[1]);
        signal.right[i] += static_cast<float>(wet * echoes[2]);
        for (std::size_t p = 0; p < paths.size(); ++p)
            paths[p].line.Push(echoes[p] + input);
    }
}

} // namespace sound
