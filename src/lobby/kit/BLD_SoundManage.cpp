/*
 * Keeps the music, sound and vibration switches in step with Preferences, and turns the strength
 * of a collision into a sample and a volume. Init brings the stored switches into effect; the
 * setters change the live state and the stored value together. Music and sound are switched in
 * SoundFactory, vibration in a static flag here.
 */
#include "lobby/kit/BLD_SoundManage.h"

#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/platform/Preferences.h"
#include "foundation/util/Strings.h"
#include "shell/data/GlobeData.h"
#include "shell/sound/SoundFactory.h"

namespace billiards {
namespace {

/// The first band that fits wins.
constexpr BLD_SoundManage::SoundItemConf kSoundBands[] = {
    {"ball_hit_ball", "sound_8ball_ball_1", 0.75f, 1, 0.75f, 1},
    {"ball_hit_ball", "sound_8ball_ball_2", 0.5f, 0.75f, 0.667f, 1},
    {"ball_hit_ball", "sound_8ball_ball_3", 0, 0.5f, 0, 1},
    {"ball_hit_board", "sound_8ball_side_1", 0.75f, 1, 0.75f, 1},
    {"ball_hit_board", "sound_8ball_side_2", 0.5f, 0.75f, 0.667f, 1},
    {"ball_hit_board", "sound_8ball_side_3", 0, 0.5f, 0, 1},
    {"ball_hit_pocket", "sound_8ball_hit_corner", 0, 1, 0, 1},
    {"ball_hit_pocket_bottom", "sound_8ball_fall", 0, 1, 0, 1},
    {"stick_hit_ball", "sound_8ball_cue_ball_1", 0.75f, 1, 0.75f, 1},
    {"stick_hit_ball", "sound_8ball_cue_ball_2", 0.5f, 0.75f, 0.667f, 1},
    {"stick_hit_ball", "sound_8ball_cue_ball_3", 0, 0.5f, 0, 1},
};

// Stored switches are 0 or 1, so -1 as the fallback shows that the key is absent.
constexpr int kNeverSet = -1;

struct HostSwitches {
    bool music = true;
    bool sound = true;
};

/// The third and fourth line of the host's own settings file.
HostSwitches ReadHostSwitches() {
    const std::string& folder = GlobeData::GetInstance().m_pKinetUserLoginData.szCocosWritablePath;
    const auto file = folder.empty() ? std::nullopt : ReadFile(folder + "/setting.conf");
    if (!file)
        return {};
    const std::vector<std::string> lines = Split(engine::AsText(*file), "\n");
    // Lines count from 0, and "1\r" covers files with Windows line ends. In a file that was read,
    // a missing line means off, whereas a missing file leaves all on.
    const auto isOn = [&](std::size_t line) {
        return line < lines.size() && (lines[line] == "1" || lines[line] == "1\r");
    };
    return {isOn(2), isOn(3)};
}

bool IsStoredOn(const char* key) {
    return Preferences::GetInt(key) == 1;
}

void StoreSwitch(const char* key, bool isOn, bool saveNow) {
    Preferences::SetInt(key, isOn ? 1 : 0);
    if (saveNow)
        Preferences::Save();
}

} // namespace

// The music key alone decides whether this is the first start. The first two setters skip the save
// because the third one's Save covers all three.
void BLD_SoundManage::Init() {
    if (Preferences::GetInt(SAVE_KEY_MUSIC, kNeverSet) == kNeverSet) {
        const HostSwitches host = ReadHostSwitches();
        SetMusicOn(host.music, false);
        SetSoundOn(host.sound, false);
        // The host's file is read for two switches only, so vibration follows its sound switch.
        SetShakeOn(host.sound, true);
        return;
    }
    SoundFactory::GetInstance().SetBackGroundMusicOff(IsStoredOn(SAVE_KEY_MUSIC));
    SoundFactory::GetInstance().SetEffectSoundOff(IsStoredOn(SAVE_KEY_SOUND));
    m_bIsShakeOn = IsStoredOn(SAVE_KEY_SHAKE);
}

void BLD_SoundManage::PlaySegmentationSound(std::string_view strKey, float fVolume) {
    for (const SoundItemConf& band : kSoundBands) {
        if (band.key == strKey && fVolume >= band.m_fMinVolume && fVolume <= band.m_fMaxVolume) {
            const float share = (fVolume - band.m_fMinVolume) / (band.m_fMaxVolume - band.m_fMinVolume);
            PlayEffectSound(band.m_strSoundFileName, false, Lerp(band.m_fPlayMinVolume, band.m_fPlayMaxVolume, share));
            return;
        }
    }
}

void BLD_SoundManage::PlayEffectSound(const std::string& strSoundName, bool bLoop, float fVolume) {
    SoundFactory::GetInstance().PlayEffectSound(strSoundName, bLoop, fVolume, 0);
}

void BLD_SoundManage::SetMusicOn(bool bIsMusicOn, bool bSaveNow) {
    // Despite the setter's name, it is given true for music on.
    SoundFactory::GetInstance().SetBackGroundMusicOff(bIsMusicOn);
    StoreSwitch(SAVE_KEY_MUSIC, bIsMusicOn, bSaveNow);
}

void BLD_SoundManage::SetSoundOn(bool bIsSoundOn, bool bSaveNow) {
    SoundFactory::GetInstance().SetEffectSoundOff(bIsSoundOn);
    StoreSwitch(SAVE_KEY_SOUND, bIsSoundOn, bSaveNow);
}

void BLD_SoundManage::SetShakeOn(bool bIsShakeOn, bool bSaveNow) {
    m_bIsShakeOn = bIsShakeOn;
    StoreSwitch(SAVE_KEY_SHAKE, bIsShakeOn, bSaveNow);
}

} // namespace billiards
