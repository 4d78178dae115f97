#pragma once

#include "engine/scene/Asset.h"

namespace engine {

/// A sound in memory.
///
/// Record "sound": data {"channels": 1 or 2}; the blob holds interleaved 16-bit little-endian samples at kSampleRate.
class AudioClip : public Asset {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Left and right in turn.
    explicit AudioClip(std::vector<std::int16_t> stereoSamples) : m_samples(std::move(stereoSamples)) {}

    static std::shared_ptr<AudioClip> Decode(const AssetRecord& record, AssetResolver& assets);

    /// In seconds.
    float Length() const { return static_cast<float>(m_samples.size()) / (kSampleRate * kChannels); }
    std::span<const std::int16_t> Samples() const { return m_samples; }

private:
    std::vector<std::int16_t> m_samples;
};

} // namespace engine
