/*
 * Plays clips through SDL_mixer with one voice record per mixer channel, so a channel number is
 * also an index into m_voices. Play chooses a channel, fills its record and hands out a fresh id;
 * SetVolume and Stop look that id up and do nothing once the channel has gone to another sound. If
 * the mixer cannot be opened, m_voices stays empty and no channel is ever found.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {

/// About 12 ms: short enough for a click to sound when the balls meet.
constexpr int kBufferFrames = 512;
/// Leaves room for several loud sounds at once.
constexpr float kMasterGain = 0.7f;

// Set only after the mixer has opened, so a silent device does not find itself here in its
// destructor and closes nothing.
AudioDevice* g_openDevice = nullptr;
AudioDevice::VoiceId g_lastVoiceId = 0;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // No change of format is allowed, so clips can be mixed as they are.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kBufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Full volume gives 1 * 0.7 * 128 = 89.6, rounded to 90.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * kMasterGain * MIX_MAX_VOLUME));
}

} // namespace

/// The mixer's thread reads the chunk and the clip until the channel is halted.
struct AudioDevice::Voice {
    VoiceId id = 0;
    int priority = 0;
    std::shared_ptr<const AudioClip> clip;
    Mix_Chunk chunk{};
};

AudioDevice::AudioDevice() {
    if (g_openDevice)
        throw std::logic_error("There is an audio device already");
    if (!OpenMixer()) {
        Log::Warning("There will be no sound: {}", SDL_GetError());
        return;
    }
    // Must not be resized while sounds play: the mixer holds pointers to the chunks inside.
    m_voices.resize(Mix_AllocateChannels(kVoiceCount));
    g_openDevice = this;
}

AudioDevice::~AudioDevice() {
    if (g_openDevice != this)
        return;
    g_openDevice = nullptr;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return g_openDevice;
}

AudioDevice::VoiceId AudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int priority) {
    const int channel = ChooseChannel(priority);
    if (channel < 0)
        return 0;
    // A busy channel has to fall silent before its voice is overwritten, because that may free the
    // clip the mixer is reading.
    Mix_HaltChannel(channel);
    const std::span<const std::int16_t> samples = clip->Samples();
    // The mixer only reads the samples.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    Voice& voice = m_voices[channel];
    voice = {++g_lastVoiceId,
             priority,
             std::move(clip),
             {0, bytes, static_cast<Uint32>(samples.size_bytes()), MIX_MAX_VOLUME}};
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, &voice.chunk, loop ? -1 : 0);
    return voice.id;
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
    if (const int channel = FindChannel(id); channel >= 0)
        Mix_Volume(channel, MixerVolume(volume));
}

void AudioDevice::Stop(VoiceId id) {
    if (const int channel = FindChannel(id); channel >= 0) {
        Mix_HaltChannel(channel);
        // Lets go of the clip. A voice that ends by itself keeps its clip until the channel is
        // used again.
        m_voices[channel] = {};
    }
}

// Unused and stopped voices carry id 0, so a search for 0 could succeed and has to be turned away.
int AudioDevice::FindChannel(VoiceId id) const {
    const auto found = std::ranges::find(m_voices, id, &Voice::id);
    return id != 0 && found != m_voices.end() ? static_cast<int>(found - m_voices.begin()) : -1;
}

// With no idle channel, a newcomer of priority 128 replaces a voice of 128 or 200, but is refused
// if the highest number playing is 100.
int AudioDevice::ChooseChannel(int priority) const {
    if (m_voices.empty())
        return -1;
    if (const int idle = Mix_GroupAvailable(-1); idle >= 0)
        return idle;
    const auto least = std::ranges::max_element(m_voices, {}, &Voice::priority);
    return least->priority >= priority ? static_cast<int>(least - m_voices.begin()) : -1;
}

} // namespace engine
