/*
 * Turns a sound record into interleaved stereo samples, checking the channel count and the blob's
 * size before it copies a sample.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstring>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetRecord& record, AssetResolver&) {
    static_assert(std::endian::native == std::endian::little);
    record.data.AllowOnly({"channels"});
    const int channels = record.data["channels"].AsInt();
    if (channels != 1 && channels != kChannels)
        throw DataError("a sound has one channel or two");
    if (record.blob.empty() || record.blob.size() % (sizeof(std::int16_t) * channels) != 0)
        throw DataError("the samples are cut short");

    const std::size_t count = record.blob.size() / sizeof(std::int16_t);
    std::vector<std::int16_t> samples(count * kChannels / channels);
    std::memcpy(samples.data(), record.blob.data(), record.blob.size());
    // Widened in place from the last sample down, since going up would overwrite samples not yet
    // read: sample 1 lands in slots 2 and 3.
    if (channels == 1)
        for (std::size_t i = count; i-- > 0;)
            samples[2 * i] = samples[2 * i + 1] = samples[i];
    return std::make_shared<AudioClip>(std::move(samples));
}

} // namespace engine
