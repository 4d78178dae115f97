#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, the same wherever its node is. It stops when it is disabled, hidden or destroyed.
///
/// Fields: "clip", "loop", "volume", "priority", "playOnEnable" (true). Method: "Play".
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& GetClip() const { return m_clip; }
    /// Another clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// Counts from the next Play, except that a loop which is switched off ends with its round.
    void SetLoop(bool loop);
    float GetVolume() const { return m_volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    /// When too many sounds play, those with the highest numbers give way. The default is 128.
    void SetPriority(int priority) { m_priority = priority; }

    /// From the beginning. Does nothing without a clip, or while disabled or hidden.
    void Play();
    void Stop();
    /// Follows the Clock's real time, whether or not there is a device.
    bool IsPlaying() const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { SetVolume(m_volume); }
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;

private:
    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1;
    int m_priority = 128;
    bool m_playOnEnable = true;

    AudioDevice::VoiceId m_voice = 0;
    bool m_voiceLoops = false;
    double m_startTime = 0;
    double m_endTime = 0;
};

} // namespace engine
