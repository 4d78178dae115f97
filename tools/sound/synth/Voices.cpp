/*
 * Turns a recipe layer into a function that renders notes. The layer's numbers are read and
 * checked once, when the voice is made, and the returned function keeps them, so playing a note
 * parses nothing. Impacts sum decaying modes and smear them with a contact force; noise and glides
 * fill a buffer along a frequency sweep and then apply an envelope. Filter states and phases are
 * local to a call, so notes don't affect each other.
 */
#include "tools/sound/synth/Voices.h"

#include "tools/sound/synth/Instruments.h"

#include <algorithm>

namespace sound {
namespace {

using engine::Data;
using engine::DataError;
using engine::Random;

constexpr double kEndFadeSeconds = 0.004;

/// Frequencies that a sound passes through, evenly spread over its length.
class Sweep {
public:
    explicit Sweep(const Data& hertz) {
        // A single number counts as a list of one point, which gives a constant frequency.
        for (const Data& point : hertz.IsArray() ? hertz.Items() : std::vector<Data>{hertz})
            m_octaves.push_back(std::log2(AsPositive(point)));
        if (m_octaves.empty())
            throw DataError("no frequency");
    }

    // Expects progress from 0 to 1. Interpolating octaves makes equal times cover equal intervals:
    // halfway from 100 to 400 Hz lies 200 Hz.
    double HertzAt(double progress) const {
        const double place = progress * double(m_octaves.size() - 1);
        const auto before = static_cast<std::size_t>(place);
        // Keeps the index in range at progress 1 and when there is just one point.
        const std::size_t after = std::min(before + 1, m_octaves.size() - 1);
        return std::exp2(std::lerp(m_octaves[before], m_octaves[after], place - double(before)));
    }

private:
    std::vector<double> m_octaves;
};

/// Rises, holds, then falls by 60 dB.
struct Envelope {
    double attack;
    double hold;
    double decay;

    explicit Envelope(const Data& layer)
        : attack(AsPositive(layer.Get("attack", 0.001))), hold(std::max(0.0, layer.Get("hold", 0).AsDouble())),
          decay(AsPositive(layer["decay"])) {}

    std::size_t Samples() const { return ToSamples(attack + hold + decay); }

    void Shape(Signal& signal) const {
        // The fall reaches 60 dB at the buffer's end, which is still not zero; the short end fade
        // closes that gap.
        for (std::size_t i = ToSamples(attack + hold); i < signal.size(); ++i)
            signal[i] *= static_cast<float>(std::pow(1e-3, (ToSeconds(i) - attack - hold) / decay));
        FadeIn(signal, attack);
        FadeOut(signal, kEndFadeSeconds);
    }
};

Signal Normalized(Signal signal) {
    // Silence stays as it is, since its peak of 0 can't be divided by.
    if (const float peak = Peak(signal); peak > 0)
        Amplify(signal, 1 / peak);
    return signal;
}

/// Two elastic bodies press on each other with a force that rises and falls like sin^1.5; the longer that takes,
/// the less their high modes are stirred.
Signal Strike(const Signal& response, double contactSeconds) {
    // At least 2, so that the loop runs once, with force 1. A contact of 0.0001 s gives 4 samples
    // and forces of about 0.59, 1 and 0.59.
    const std::size_t width = std::max<std::size_t>(2, ToSamples(contactSeconds));
    Signal struck(response.size() + width);
    for (std::size_t k = 1; k < width; ++k) {
        const auto force = static_cast<float>(std::pow(std::sin(0.5 * kTurn * double(k) / double(width)), 1.5));
        for (std::size_t i = 0; i < response.size(); ++i)
            struck[i + k] += force * response[i];
    }
    return struck;
}

Voice ImpactVoice(const Data& layer, double softness) {
    std::vector<Mode> modes;
    double longest = 0;
    for (const Data& mode : layer["modes"].Items()) {
        const std::vector<Data>& values = mode.Items();
        if (values.size() != 3)
            throw DataError("a mode is [hertz, ring, gain]");
        modes.push_back({AsPositive(values[0]), AsPositive(values[1]), values[2].AsDouble()});
        longest = std::max(longest, modes.back().ring);
    }
    const double contact = AsPositive(layer.Get("contact", 0.0001)) * softness;
    return [=](const Note& note, Random&) {
        // The buffer ends soon after the longest ring, before AddMode would stop that mode, so the
        // tail must be faded before it is struck.
        Signal response(ToSamples(longest + kEndFadeSeconds));
        // Pitch moves the frequencies but leaves the rings alone. Modes pushed too high for
        // AddMode drop out of this note.
        for (const Mode& mode : modes)
            AddMode(response, {mode.hertz * note.pitch, mode.ring, mode.gain});
        FadeOut(response, kEndFadeSeconds);
        return Normalized(Strike(response, contact));
    };
}

/// A state-variable band-pass filter, which stays stable while its centre moves.
class BandPass {
public:
    double Next(double input, double hertz, double q) {
        // The cap keeps the tangent finite, as it grows without bound towards half the sample
        // rate.
        const double g = std::tan(0.5 * kTurn * std::min(hertz / kSampleRate, 0.45));
        const double band = (m_band + g * (input - m_low)) / (1 + g * (g + 1 / q));
        // Both states step to twice the new output minus the old state, the trapezoidal rule;
        // `m_low` has that already multiplied out.
        m_band = 2 * band - m_band;
        m_low += 2 * g * band;
        return band;
    }

private:
    double m_band = 0;
    double m_low = 0;
};

Voice NoiseVoice(const Data& layer) {
    return [sweep = Sweep(layer["noise"]), envelope = Envelope(layer),
            q = AsPositive(layer.Get("q", 0.7))](const Note& note, Random& random) {
        Signal signal(envelope.Samples());
        BandPass first;
        BandPass second;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const double hertz = note.pitch * sweep.HertzAt(double(i) / double(signal.size()));
            // Two filters in series cut more steeply on both sides of the centre than one. Their
            // gain depends on q, which the final normalizing evens out.
            signal[i] = static_cast<float>(second.Next(first.Next(random.Range(-1.0f, 1.0f), hertz, q), hertz, q));
        }
        envelope.Shape(signal);
        return Normalized(std::move(signal));
    };
}

Voice GlideVoice(const Data& layer) {
    return [sweep = Sweep(layer["glide"]), envelope = Envelope(layer),
            bright = layer.Get("bright", 0).AsDouble()](const Note& note, Random&) {
        Signal signal(envelope.Samples());
        double phase = 0;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            // The phase is bent by its own sine, which adds harmonics as `bright` grows; at 0 this
            // is a pure sine. The result never exceeds 1, so it isn't normalized.
            signal[i] = static_cast<float>(std::sin(phase + bright * std::sin(phase)));
            // Summing small steps keeps the wave continuous while the frequency moves.
            phase += kTurn * note.pitch * sweep.HertzAt(double(i) / double(signal.size())) / kSampleRate;
        }
        envelope.Shape(signal);
        return signal;
    };
}

} // namespace

double AsPositive(const Data& value) {
    // Negated so that NaN, which fails every comparison, is rejected too.
    if (!(value.AsDouble() > 0))
        throw DataError("expected a number above 0, not " + value.ToJson());
    return value.AsDouble();
}

// The first key found decides, so a layer with both `modes` and `noise` is an impact. Softness
// affects impacts alone.
Voice ReadVoice(const Data& layer, double softness) {
    if (layer.Find("modes"))
        return ImpactVoice(layer, softness);
    if (layer.Find("noise"))
        return NoiseVoice(layer);
    if (layer.Find("glide"))
        return GlideVoice(layer);
    const Instrument& instrument = Instrument::Named(layer["instrument"].AsText());
    // Captures a reference, so the instrument must outlive the voice.
    return [&instrument](const Note& note, Random&) { return instrument.Play(note); };
}

} // namespace sound
