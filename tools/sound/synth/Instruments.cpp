/*
 * Keeps a fixed table of timbres and plays notes on them by adding up ringing modes. Named picks a
 * row of the table, and Play turns a note, in seconds and hertz, into a new signal that has room
 * for the release after the note's own length. The signal is shaped by the fades once the partials
 * are summed.
 */
#include "tools/sound/synth/Instruments.h"

#include "engine/core/Data.h"

#include <algorithm>

namespace sound {
namespace {

constexpr double kMiddleCHertz = 261.63;
constexpr double kTwinGain = 0.4;

// clang-format off
const Instrument kInstruments[] = {
    // name, ring, attack, release, chorus, {ratio, gain, share of ring}...
    {"piano",   5.5, 0.004, 0.22, 0.0016, {{1, 1, 1}, {2, 0.34, 0.6}, {3, 0.13, 0.38}, {4, 0.07, 0.22}, {5, 0.025, 0.15},
                                           {7.02, 0.035, 0.06}, {14.1, 0.008, 0.025}}},
    {"guitar",  3.2, 0.003, 0.15, 0.0006, {{1, 1, 1}, {2, 0.62, 0.7}, {3, 0.36, 0.45}, {4, 0.16, 0.32}, {5.01, 0.04, 0.24},
                                           {6.01, 0.07, 0.17}, {7.02, 0.06, 0.12}, {8.03, 0.03, 0.09}, {11.07, 0.015, 0.05}}},
    {"bass",    2.0, 0.008, 0.09, 0,      {{1, 1, 1}, {2, 0.6, 0.7}, {3, 0.27, 0.4}, {4, 0.11, 0.25}, {5, 0.05, 0.15},
                                           {6, 0.025, 0.1}}},
    {"vibes",   4.5, 0.003, 0.70, 0.0045, {{1, 1, 1}, {4, 0.17, 0.25}, {10.05, 0.025, 0.05}}},
    {"marimba", 1.2, 0.002, 0.50, 0,      {{1, 1, 1}, {3.98, 0.3, 0.22}, {9.4, 0.07, 0.06}}},
    {"bell",    2.6, 0.001, 0.90, 0.0012, {{1, 1, 1}, {2, 0.22, 0.6}, {3.01, 0.16, 0.35}, {4.17, 0.08, 0.2}, {5.43, 0.05, 0.12}}},
    {"pad",    60.0, 0.700, 1.00, 0.0035, {{1, 1, 1}, {2, 0.35, 1}, {3, 0.14, 1}, {4, 0.05, 1}, {5, 0.02, 1}}},
    {"horn",    7.0, 0.030, 0.14, 0.0030, {{1, 1, 1}, {2, 0.8, 0.9}, {3, 0.6, 0.7}, {4, 0.4, 0.55}, {5, 0.25, 0.45},
                                           {6, 0.15, 0.35}, {7, 0.08, 0.3}, {8, 0.04, 0.25}}},
};
// clang-format on

} // namespace

// The reference points into the static table, so it stays valid after the call.
const Instrument& Instrument::Named(std::string_view name) {
    const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
    if (found == std::end(kInstruments))
        throw engine::DataError("no instrument \"" + std::string(name) + "\"");
    return *found;
}

Signal Instrument::Play(const Note& note) const {
    Signal signal(ToSamples(note.length + release));
    // The ring shrinks with the square root of the pitch. Two octaves above middle C the piano's
    // 5.5 s become 2.75 s, and two octaves below 11 s.
    const double noteRing = ring * std::sqrt(kMiddleCHertz / note.pitch);
    // The exponent on the force grows by a half per octave above the fundamental. At force 0.5,
    // ratio 1 keeps its gain, ratio 2 gets 0.71 of it and ratio 4 gets 0.5. The overall loudness
    // is not handled here; the mixing multiplies by the force.
    for (const Partial& partial : partials) {
        // A softer touch is duller as well as quieter.
        const double gain = partial.gain * std::pow(note.force, 0.5 * std::log2(partial.ratio));
        const Mode mode{note.pitch * partial.ratio, noteRing * partial.ringShare, gain};
        AddMode(signal, mode);
        // At 440 Hz a chorus of 0.0016 puts the twin 0.7 Hz higher, so the two beat about 0.7
        // times a second.
        if (chorus > 0)
            AddMode(signal, {mode.hertz * (1 + chorus), mode.ring, gain * kTwinGain});
    }
    FadeIn(signal, attack);
    FadeOut(signal, release);
    return signal;
}

} // namespace sound
