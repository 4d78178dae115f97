#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace billiards {

/// The one sound service: a music channel and ten effect channels, fed by name from a group of the asset registry.
/// A missing clip plays nothing. Volumes and switches are saved in the preferences as they change.
class SoundFactory final : public Component {
public:
    static constexpr const char* BACKGROUND_VOLUME = "backGroundVolume";
    static constexpr const char* EFFECTSOUND_VOLUME = "effectSoundVolume";
    static constexpr const char* BACKGROUND_ONOFF = "backGroundOnOff";
    static constexpr const char* EFFECTSOUND_ONOFF = "effectSoundOnOff";
    static constexpr int kEffectChannels = 10;
    static constexpr float kDefaultVolume = 0.5f;

    /// Made at first use, on a node that survives scene changes.
    static SoundFactory& GetInstance();
    /// Silences the service and destroys it; the next use makes a new one.
    static void DestoryInstance();

    /// Reads the preferences; a switch that says neither true nor false is on.
    void Init();
    void SetAssetType(int type) { assetType = type; }
    int GetAssetType() const { return assetType; }

    /// On the first idle channel from `index` on, or else on the last. Without a volume, at the stored one.
    /// While effects are off it plays silently.
    void PlayEffectSound(const std::string& soundName, bool isLoop = false, std::optional<float> volume = {},
                         int index = 0);
    /// After `delay` game seconds.
    void DelayPlayEffectSound(const std::string& soundName, float delay, bool isLoop = false,
                              std::optional<float> volume = {});
    /// The clip that the channel already holds plays on, with the new loop flag and volume.
    void PlayBackGroundMusic(const std::string& soundName, bool isLoop = true, std::optional<float> volume = {});

    void StopAllEffectSound();
    /// Only on the first channel that holds it.
    void StopEffectSound(const std::string& soundName);
    void StopBackGroundMusic();

    float GetBackGroundMusicVolume() const { return backGroundMusicVolume; }
    void SetBackGroundMusicVolume(float volume);
    float GetEffectSoundVolume() const { return effectSoundVolume; }
    void SetEffectSoundVolume(float volume);
    /// In spite of their names, true means audible in all four.
    bool GetBackGroundMusicOff() const { return backGroundMusicOnOff; }
    void SetBackGroundMusicOff(bool audible);
    bool GetEffectSoundOff() const { return effectSoundOnOff; }
    void SetEffectSoundOff(bool audible);

    /// These change the existing channels and store nothing.
    void SetAllBackGroundMusicVolume(float volume);
    void SetAllEffectSoundVolume(float volume);

    void OnDestroy() override;

private:
    AudioSource& Channel(Handle<AudioSource>& slot);
    AudioSource& FreeEffectChannel(int firstSlot);
    void Start(AudioSource& channel, const std::string& soundName);
    void ApplyMusicSettings();
    void ApplyEffectSettings();

    static inline Handle<SoundFactory> soundFactory;

    Handle<AudioSource> backGroundMusicAudioSource;
    std::array<Handle<AudioSource>, kEffectChannels> effectSoundAudioSource;
    /// The clip that was started last.
    std::shared_ptr<AudioClip> audioClip;
    float backGroundMusicVolume = kDefaultVolume;
    float effectSoundVolume = kDefaultVolume;
    bool backGroundMusicOnOff = true;
    bool effectSoundOnOff = true;
    int assetType = 0;
};

} // namespace billiards
