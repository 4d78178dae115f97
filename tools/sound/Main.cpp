/*
 * Renders a bank of sounds and writes each recording to the given folder as a 16-bit PCM WAV named
 * after it. The whole bank is rendered before the first file is written, so a mistake in one
 * recipe leaves the folder as it was. Wrong usage returns 2, a failure 1.
 */
#include "engine/core/Files.h"
#include "tools/sound/synth/Recipe.h"
#include "tools/sound/synth/Signal.h"

#include <fmt/core.h>

namespace {

// Lowest byte first, as WAV wants: 1000 in two bytes becomes E8 03. Bits beyond the width are
// dropped.
void AppendNumber(engine::Bytes& bytes, std::size_t number, int width) {
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
}

void AppendText(engine::Bytes& bytes, std::string_view text) {
    for (const char letter : text)
        bytes.push_back(static_cast<std::uint8_t>(letter));
}

engine::Bytes ToWave(const sound::Recording& recording) {
    const std::size_t dataBytes = recording.samples.size() * 2;
    engine::Bytes wave;
    AppendText(wave, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so of the 44 header bytes 36 count.
    AppendNumber(wave, 36 + dataBytes, 4);
    AppendText(wave, "WAVEfmt ");
    AppendNumber(wave, 16, 4);
    AppendNumber(wave, 1, 2);
    AppendNumber(wave, recording.channels, 2);
    AppendNumber(wave, sound::kSampleRate, 4);
    // Bytes per second, followed by bytes per frame. A frame has a two-byte sample for each
    // channel, so 4 bytes in stereo.
    AppendNumber(wave, sound::kSampleRate * recording.channels * 2, 4);
    AppendNumber(wave, recording.channels * 2, 2);
    AppendNumber(wave, 16, 2);
    AppendText(wave, "data");
    AppendNumber(wave, dataBytes, 4);
    AppendText(wave, engine::AsText(recording.SampleBytes()));
    return wave;
}

} // namespace

/// Writes every sound of a bank as a WAV file, to listen to while working on it.
int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: billiards-sound BANK.sounds.json FOLDER\n");
        return 2;
    }
    try {
        const auto bank = engine::ReadFile(argv[1]);
        if (!bank)
            throw engine::DataError("cannot be read");
        for (const sound::Recording& recording : sound::RenderBank(engine::Data::Parse(engine::AsText(*bank))))
            engine::ReplaceFile(fmt::format("{}/{}.wav", argv[2], recording.name), ToWave(recording));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
