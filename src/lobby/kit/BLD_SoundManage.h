#pragma once

#include <string>

namespace billiards {

/// What the billiards scenes play and how loud, and the player's three switches. Main thread only.
class BLD_SoundManage {
public:
    /// Preferences: 1 on, 0 off. Stored settings depend on the spelling of the last.
    static constexpr const char* SAVE_KEY_MUSIC = "bld_sf_music";
    static constexpr const char* SAVE_KEY_SOUND = "bld_sf_sound";
    static constexpr const char* SAVE_KEY_SHAKE = "ld_sf_shake";

    /// One range of strengths, both ends included, with its sample and the volumes at those ends.
    struct SoundItemConf {
        std::string_view key;
        const char* m_strSoundFileName;
        float m_fMinVolume;
        float m_fMaxVolume;
        float m_fPlayMinVolume;
        float m_fPlayMaxVolume;
    };

    static inline bool m_bIsShakeOn = true;

    /// Applies the stored switches. At the first start they follow the host's settings file, or are all on.
    static void Init();

    /// Plays a collision such as "ball_hit_ball" by its strength, 0 to 1. Anything else is silent.
    static void PlaySegmentationSound(std::string_view strKey, float fVolume);
    static void PlayEffectSound(const std::string& strSoundName, bool bLoop = false, float fVolume = 1);
    static void PlayBtnSound() { PlayEffectSound("sound_8ball_button"); }

    static void SetMusicOn(bool bIsMusicOn, bool bSaveNow);
    static void SetSoundOn(bool bIsSoundOn, bool bSaveNow);
    static void SetShakeOn(bool bIsShakeOn, bool bSaveNow);
    static bool GetShakeOn() { return m_bIsShakeOn; }
};

} // namespace billiards
