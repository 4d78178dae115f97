/*
 * Plays music and effects through audio sources that are added to the service's node when a slot
 * is first needed. A play request picks a channel, sets its loop flag and volume, and lets Start
 * fetch the clip and run it. A changed setting goes into its member, then into the preferences,
 * then onto the existing channels. Switching off only sets the volume to 0, so a running sound
 * goes on unheard and can be heard again after switching on.
 */
#include "shell/sound/SoundFactory.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "foundation/util/Strings.h"
#include "resources/packs/AssetUtil.h"

#include <algorithm>

namespace billiards {
namespace {

// Both a missing key and a text that cannot be parsed give true. ParseBool has to accept the
// capitalised words that SaveSwitch writes.
bool ReadSwitch(const char* key) {
    return ParseBool(Preferences::GetString(key, "true")).value_or(true);
}

void SaveSwitch(const char* key, bool on) {
    Preferences::SetString(key, on ? "True" : "False");
    Preferences::Save();
}

void SaveVolume(const char* key, float volume) {
    Preferences::SetFloat(key, volume);
    Preferences::Save();
}

bool HoldsClip(const Handle<AudioSource>& channel, std::string_view name) {
    return channel && channel->GetClip() && channel->GetClip()->Name() == name;
}

void Silence(const Handle<AudioSource>& channel) {
    if (channel) {
        channel->Stop();
        // Without its clip the channel no longer matches HoldsClip, so the same music starts
        // afresh when it is asked for again.
        channel->SetClip(nullptr);
    }
}

} // namespace

SoundFactory& SoundFactory::GetInstance() {
    if (!soundFactory) {
        const Handle<Node> node = World::Current().FindOrCreate("SoundFactory");
        node->KeepAcrossScenes();
        soundFactory = node->AddComponent<SoundFactory>();
        // Runs once for each new instance, so the stored settings are in place before the first
        // sound.
        soundFactory->Init();
    }
    return *soundFactory;
}

void SoundFactory::DestoryInstance() {
    if (soundFactory)
        soundFactory->DestroyNow();
}

void SoundFactory::Init() {
    backGroundMusicVolume = Preferences::GetFloat(BACKGROUND_VOLUME, kDefaultVolume);
    effectSoundVolume = Preferences::GetFloat(EFFECTSOUND_VOLUME, kDefaultVolume);
    backGroundMusicOnOff = ReadSwitch(BACKGROUND_ONOFF);
    effectSoundOnOff = ReadSwitch(EFFECTSOUND_ONOFF);
}

void SoundFactory::PlayEffectSound(const std::string& soundName, bool isLoop, std::optional<float> volume, int index) {
    AudioSource& channel = FreeEffectChannel(index);
    channel.SetLoop(isLoop);
    // An explicit volume lasts only until the next change of the effect settings, which gives all
    // effect channels the common value.
    channel.SetVolume(effectSoundOnOff ? volume.value_or(effectSoundVolume) : 0);
    Start(channel, soundName);
}

void SoundFactory::DelayPlayEffectSound(const std::string& soundName, float delay, bool isLoop,
                                        std::optional<float> volume) {
    // The volume is fixed at the request, but the on/off switch, the free channel and the asset
    // group are looked up when the delay is over.
    CallAfter(delay, [this, soundName, isLoop, volumeNow = volume.value_or(effectSoundVolume)] {
        PlayEffectSound(soundName, isLoop, volumeNow);
    });
}

void SoundFactory::PlayBackGroundMusic(const std::string& soundName, bool isLoop, std::optional<float> volume) {
    AudioSource& channel = Channel(backGroundMusicAudioSource);
    channel.SetLoop(isLoop);
    channel.SetVolume(backGroundMusicOnOff ? volume.value_or(backGroundMusicVolume) : 0);
    // The clip's name is compared without the extension: "hall.ogg" is looked for as "hall". A
    // name without a dot is used whole.
    if (!HoldsClip(&channel, soundName.substr(0, soundName.find('.'))))
        Start(channel, soundName);
}

void SoundFactory::StopAllEffectSound() {
    std::ranges::for_each(effectSoundAudioSource, Silence);
}

void SoundFactory::StopEffectSound(const std::string& soundName) {
    const auto channel = std::ranges::find_if(
        effectSoundAudioSource, [&](const Handle<AudioSource>& slot) { return HoldsClip(slot, soundName); });
    if (channel != effectSoundAudioSource.end())
        Silence(*channel);
}

void SoundFactory::StopBackGroundMusic() {
    Silence(backGroundMusicAudioSource);
}

void SoundFactory::SetBackGroundMusicVolume(float volume) {
    backGroundMusicVolume = volume;
    SaveVolume(BACKGROUND_VOLUME, volume);
    ApplyMusicSettings();
}

void SoundFactory::SetEffectSoundVolume(float volume) {
    effectSoundVolume = volume;
    SaveVolume(EFFECTSOUND_VOLUME, volume);
    ApplyEffectSettings();
}

void SoundFactory::SetBackGroundMusicOff(bool audible) {
    backGroundMusicOnOff = audible;
    SaveSwitch(BACKGROUND_ONOFF, audible);
    ApplyMusicSettings();
}

void SoundFactory::SetEffectSoundOff(bool audible) {
    effectSoundOnOff = audible;
    SaveSwitch(EFFECTSOUND_ONOFF, audible);
    ApplyEffectSettings();
}

// Ignores the switch; ApplyMusicSettings is what passes 0 while music is off.
void SoundFactory::SetAllBackGroundMusicVolume(float volume) {
    if (backGroundMusicAudioSource)
        backGroundMusicAudioSource->SetVolume(volume);
}

void SoundFactory::SetAllEffectSoundVolume(float volume) {
    for (const Handle<AudioSource>& channel : effectSoundAudioSource) {
        if (channel)
            channel->SetVolume(volume);
    }
}

void SoundFactory::OnDestroy() {
    // The channels stay on the node, where the next service could not stop them.
    StopAllEffectSound();
    StopBackGroundMusic();
}

AudioSource& SoundFactory::Channel(Handle<AudioSource>& slot) {
    if (!slot)
        slot = GetNode().AddComponent<AudioSource>();
    return *slot;
}

// Out-of-range slots are clamped: -1 becomes 0 and 12 becomes 9. From slot 3, with 3 and 4
// playing, it returns 5. Slots before the first are not tried, and the last is returned even while
// it plays, so Start then cuts its sound off.
AudioSource& SoundFactory::FreeEffectChannel(int firstSlot) {
    constexpr int kLastSlot = kEffectChannels - 1;
    int slot = std::clamp(firstSlot, 0, kLastSlot);
    while (slot < kLastSlot && Channel(effectSoundAudioSource[slot]).IsPlaying())
        ++slot;
    return Channel(effectSoundAudioSource[slot]);
}

void SoundFactory::Start(AudioSource& channel, const std::string& soundName) {
    // The member shares ownership of the clip, which keeps it alive at least until the next start.
    audioClip = AssetUtil::GetAsset<AudioClip>(assetType, soundName);
    channel.Stop();
    channel.SetClip(audioClip);
    channel.Play();
}

void SoundFactory::ApplyMusicSettings() {
    SetAllBackGroundMusicVolume(backGroundMusicOnOff ? backGroundMusicVolume : 0);
}

void SoundFactory::ApplyEffectSettings() {
    SetAllEffectSoundVolume(effectSoundOnOff ? effectSoundVolume : 0);
}

} // namespace billiards
