#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

/// The loudspeakers. Audio sources are heard while one of these exists, and behave the same while none does.
class AudioDevice {
public:
    /// Names one playing of a clip. 0, and one that has ended, are ignored wherever they are passed.
    using VoiceId = std::uint64_t;
    static constexpr int kVoiceCount = 32;

    /// Where the system has no sound output, this logs a warning and stays silent. There is one at a time.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Null unless one is open.
    static AudioDevice* Current();

    /// When all voices are busy, takes the place of the one with the highest priority number, unless its own is higher.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int priority);
    void SetVolume(VoiceId id, float volume);
    void Stop(VoiceId id);

private:
    struct Voice;

    int FindChannel(VoiceId id) const;
    int ChooseChannel(int priority) const;

    std::vector<Voice> m_voices;
};

} // namespace engine
