/*
 * Keeps the start and end of a sound on the Clock's real time and passes the sound to the audio
 * device, if there is one. Play sets both times, SetLoop can move the end of a running loop, and
 * OnFrame silences that loop once its end has passed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

#include <limits>

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != m_clip)
        Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    if (!m_voiceLoops)
        return;
    const double length = m_clip->Length();
    // Finds the end of the round under way: a clip of 2 s started at 10 gives, at time 15,
    // floor(2.5) + 1 = 3 rounds and an end at 16.
    const double endOfRound = m_startTime + length * (std::floor((Clock::RealTime() - m_startTime) / length) + 1);
    m_endTime = loop ? std::numeric_limits<double>::infinity() : endOfRound;
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    if (AudioDevice* device = AudioDevice::Current())
        device->SetVolume(m_voice, m_volume);
}

void AudioSource::Play() {
    // Comes before the checks, so a Play that is refused still ends the earlier sound.
    Stop();
    if (!m_clip || m_clip->Samples().empty() || !IsActiveAndEnabled())
        return;
    // Remembers how this voice was begun, as m_loop may change while it sounds.
    m_voiceLoops = m_loop;
    m_startTime = Clock::RealTime();
    m_endTime = m_loop ? std::numeric_limits<double>::infinity() : m_startTime + m_clip->Length();
    if (AudioDevice* device = AudioDevice::Current())
        m_voice = device->Play(m_clip, m_volume, m_loop, m_priority);
}

void AudioSource::Stop() {
    if (AudioDevice* device = AudioDevice::Current())
        device->Stop(m_voice);
    m_voice = 0;
    m_voiceLoops = false;
    m_endTime = 0;
}

bool AudioSource::IsPlaying() const {
    return Clock::RealTime() < m_endTime;
}

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", m_clip);
    fields.Add("loop", m_loop);
    fields.Add("volume", m_volume);
    fields.Add("priority", m_priority);
    fields.Add("playOnEnable", m_playOnEnable);
    fields.AddMethod("Play", [this](const std::string&) { Play(); });
}

void AudioSource::OnEnable() {
    if (m_playOnEnable)
        Play();
}

void AudioSource::OnFrame() {
    // The device would go on with a loop that has been switched off.
    if (m_voiceLoops && !IsPlaying())
        Stop();
}

} // namespace engine
