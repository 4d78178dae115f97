/*
 * Turns a bank of recipes into 16-bit recordings. A recipe is first completed from the one it is
 * like; then its layers are mixed in stereo, the reverb is added, rumble is removed, the end is
 * wrapped round or faded, and the result is scaled to the wanted peak. A layer's notes and its
 * voice share one random generator, seeded with the layer's number, which keeps the samples the
 * same from run to run.
 */
#include "tools/sound/synth/Recipe.h"

#include "tools/sound/synth/Reverb.h"
#include "tools/sound/synth/Rhythm.h"
#include "tools/sound/synth/Voices.h"

#include <algorithm>
#include <limits>

namespace sound {
namespace {

using engine::Data;
using engine::DataError;
using engine::Random;

constexpr double kLongestSeconds = 120;
/// Room for what still rings when a loop comes round.
constexpr double kLoopTailSeconds = 6;
constexpr double kClosingShare = 0.15;

void MixIn(StereoSignal& mix, const Signal& signal, double start, double gain, double pan) {
    // Maps a pan of -1 to 1 onto a quarter turn, so the squares of both gains add up to the same
    // power everywhere. The centre gives 0.71 to each side, and -1 gives everything to the left.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kTurn / 8;
    const auto left = static_cast<float>(gain * std::cos(angle));
    const auto right = static_cast<float>(gain * std::sin(angle));
    // A start before zero is moved to zero, since it becomes an unsigned index. What reaches past
    // the end of the mix is cut off by the loop.
    const std::size_t first = ToSamples(std::max(start, 0.0));
    for (std::size_t i = 0; i < signal.size() && first + i < mix.left.size(); ++i) {
        mix.left[first + i] += left * signal[i];
        mix.right[first + i] += right * signal[i];
    }
}

void AddLayer(StereoSignal& mix, const Data& layer, const Data& recipe, Random random) {
    layer.AllowOnly({"modes", "contact", "noise", "q", "glide", "bright", "attack", "hold", "decay", "instrument", "at",
                     "notes", "step", "strum", "repeat", "loose", "gain", "pan"});
    const Voice voice = ReadVoice(layer, AsPositive(recipe.Get("softness", 1)));
    const double gain = layer.Get("gain", 1).AsDouble();
    const double pan = layer.Get("pan", 0).AsDouble();
    // PlaceNotes makes its random draws for the whole layer before the first voice sounds, so
    // changing how many it makes also changes what the voices draw.
    for (const Note& note : PlaceNotes(layer, recipe, random))
        MixIn(mix, voice(note, random), note.start, gain * note.force, pan);
}

/// Lays what rings past the end over the beginning, just as it would sound had the music gone on.
void WrapRound(Signal& signal, std::size_t length) {
    // With a length of 100, sample 250 is added to sample 50. A tail longer than the loop goes
    // round several times: a 2 s loop takes its 6 s in three rounds.
    for (std::size_t i = length; i < signal.size(); ++i)
        signal[i % length] += signal[i];
    signal.resize(length);
}

std::vector<std::int16_t> Quantize(const StereoSignal& mix, int channels, double peakDecibels) {
    // The loudest sample is scaled to exactly this level, so staying below 0 dB keeps the rest
    // within 16 bits as well.
    if (peakDecibels >= 0)
        throw DataError("peak must be below 0 dB");
    Signal interleaved;
    for (std::size_t i = 0; i < mix.left.size(); ++i) {
        interleaved.push_back(mix.left[i]);
        if (channels == 2)
            interleaved.push_back(mix.right[i]);
    }
    const float peak = Peak(interleaved);
    // Silence would mean a division by zero below. Written this way, the test also refuses a peak
    // that is not a number.
    if (!(peak > 0))
        throw DataError("the sound is silent");
    // The default of -6 dB is a factor of 0.501, which puts the loudest sample at about 16422.
    const double scale = std::numeric_limits<std::int16_t>::max() * std::pow(10, peakDecibels / 20) / peak;
    std::vector<std::int16_t> samples(interleaved.size());
    std::ranges::transform(interleaved, samples.begin(),
                           [&](float sample) { return static_cast<std::int16_t>(std::lround(sample * scale)); });
    return samples;
}

Recording Render(const std::string& name, const Data& recipe) {
    recipe.AllowOnly({"like", "length", "loop", "stereo", "peak", "room", "softness", "step", "swing", "layers"});
    const double seconds = AsPositive(recipe["length"]);
    // A length that comes to no samples at all would make WrapRound take a remainder by zero.
    if (seconds > kLongestSeconds || ToSamples(seconds) == 0)
        throw DataError("the length is out of range");
    const bool loop = recipe.Get("loop", false).AsBool();
    const Signal silence(ToSamples(seconds + (loop ? kLoopTailSeconds : 0)));
    StereoSignal mix{silence, silence};

    std::uint64_t number = 0;
    for (const Data& layer : recipe["layers"].Items()) {
        // The number labels errors and seeds the generator, so putting in a layer changes the
        // random details of those after it.
        ++number;
        engine::Within("layer " + std::to_string(number), [&] { AddLayer(mix, layer, recipe, Random(number)); });
    }
    // Comes before the wrapping, so that in a loop the echoes in the tail are carried to the
    // beginning too.
    if (const Data* room = recipe.Find("room"))
        AddReverb(mix, room->AsVector2().x, AsPositive(room->AsVector2().y));
    // A sound that does not loop fades over its last 15 %, which is 0.3 s of a 2 s sound.
    for (Signal* channel : {&mix.left, &mix.right}) {
        RemoveRumble(*channel);
        if (loop)
            WrapRound(*channel, ToSamples(seconds));
        else
            FadeOut(*channel, seconds * kClosingShare);
    }
    const int channels = recipe.Get("stereo", false).AsBool() ? 2 : 1;
    return {name, channels, loop, Quantize(mix, channels, recipe.Get("peak", -6).AsDouble())};
}

// Members are replaced whole: a recipe with its own "layers" keeps none of the inherited ones. The
// other recipe is taken as it stands in the bank, without what it inherits itself. The "like"
// member is copied along, so Render has to allow it.
Data WithInherited(const Data& recipe, const Data& bank) {
    const Data* like = recipe.Find("like");
    Data whole = like ? bank[like->AsText()] : Data::Object();
    for (const auto& [key, value] : recipe.Members())
        whole.Set(key, value);
    return whole;
}

} // namespace

engine::Bytes Recording::SampleBytes() const {
    engine::Bytes bytes;
    bytes.reserve(samples.size() * 2);
    for (const std::int16_t sample : samples) {
        // The low byte goes first; -2 becomes FE FF.
        bytes.push_back(static_cast<std::uint8_t>(sample));
        bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
    }
    return bytes;
}

std::vector<Recording> RenderBank(const Data& bank) {
    std::vector<Recording> recordings;
    for (const Data::Member& sound : bank.Members())
        engine::Within(sound.key, [&] { recordings.push_back(Render(sound.key, WithInherited(sound.value, bank))); });
    return recordings;
}

} // namespace sound
