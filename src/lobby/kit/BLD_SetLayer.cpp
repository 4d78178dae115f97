/*
 * Shows the player's three switches and the aiming sensitivity, and stores what he changes.
 * OnCreate ties each toggle to a function that applies its setting at once, while Show reloads the
 * controls from the current state without setting off those listeners. Slider moves go into
 * Preferences immediately and set a dirty flag; the timer and OnDisable both bring them to disk
 * through SaveSensitivitas.
 */
#include "lobby/kit/BLD_SetLayer.h"

#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "lobby/BLD_Define.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "resources/packs/AssetUtil.h"
#include "shell/scene/AssetGroup.h"
#include "shell/sound/SoundFactory.h"

#include <fmt/core.h>

namespace billiards {
namespace {

/// A drag writes the value at every change, but to the disk only this often.
constexpr float kSaveIntervalSeconds = 0.5f;
constexpr float kLeastSensitivity = 0.5f;
constexpr float kMostSensitivity = 2;

void SwitchMusic(bool isOn) {
    BLD_SoundManage::PlayBtnSound();
    BLD_SoundManage::SetMusicOn(isOn, true);
    InsideMsgUtil::SendInsideMsg(BLD_Define::MUSIC_SWITCH_ON_OFF, isOn);
}

// The switch is set before the click plays, so turning sound on is heard and turning it off adds
// no click.
void SwitchSound(bool isOn) {
    BLD_SoundManage::SetSoundOn(isOn, true);
    if (isOn)
        BLD_SoundManage::PlayBtnSound();
}

void SwitchVibration(bool isOn) {
    BLD_SoundManage::PlayBtnSound();
    BLD_SoundManage::SetShakeOn(isOn, true);
}

} // namespace

// Clamps on reading, because the slider's value is stored as it is: a stored 3 gives 2, a stored
// 0.1 gives 0.5.
float BLD_SetLayer::AimSensitivity() {
    return Clamp(Preferences::GetFloat(SAVE_KEY_SENSITIVITAS, kDefaultSensitivity), kLeastSensitivity,
                 kMostSensitivity);
}

void BLD_SetLayer::OnCreate() {
    m_togMusic = BindSwitch("Music", 45, -50, SwitchMusic);
    m_togSound = BindSwitch("Sound", 85, -12.2f, SwitchSound);
    m_togVibrate = BindSwitch("Shake", 80.7f, -17.2f, SwitchVibration);
    m_SensitivitasSlider = Part<Slider>("content_node/Sensitivity/Slider");
    m_SensitivitasSlider->onValueChanged.Add(this, &BLD_SetLayer::OnSliderMoved);
    BindButton("content_node/btn_close", [this] { OnClick_Close(); });
    Hide();
}

void BLD_SetLayer::Show() {
    BLD_SoundManage::PlayEffectSound("sound_8ball_settings");
    GetNode().SetActive(true);
    // The factory's "Off" getters are read as true for on, matching what BLD_SoundManage passes to
    // their setters.
    m_togMusic.Load(SoundFactory::GetInstance().GetBackGroundMusicOff());
    m_togSound.Load(SoundFactory::GetInstance().GetEffectSoundOff());
    m_togVibrate.Load(BLD_SoundManage::GetShakeOn());
    m_SensitivitasSlider->SetValueWithoutNotify(Preferences::GetFloat(SAVE_KEY_SENSITIVITAS, kDefaultSensitivity));
    StartTimer(kSaveIntervalSeconds, 0);
}

void BLD_SetLayer::SaveSensitivitas() {
    // Clearing the flag as it is read keeps idle timer ticks from writing to disk.
    if (std::exchange(m_bSensitivitasDirty, false))
        Preferences::Save();
}

// For "Music" the parts are content_node/ToggleMusic, its child Btn_Music as the knob and
// Btn_Music_bg as the background.
BLD_SetLayer::Switch BLD_SetLayer::BindSwitch(std::string_view name, float onX, float offX, void (*apply)(bool)) {
    const std::string root = fmt::format("content_node/Toggle{}", name);
    const std::string knob = fmt::format("{}/Btn_{}", root, name);
    Switch control{Part<Toggle>(root), Part<Image>(knob + "_bg"), Part(knob), onX, offX};
    // The listener holds its own copy of the handles, independent of the member.
    control.toggle->onValueChanged.Add(this, [control, apply](bool isOn) {
        control.Draw(isOn);
        apply(isOn);
    });
    return control;
}

void BLD_SetLayer::OnSliderMoved(float value) {
    m_bSensitivitasDirty = true;
    Preferences::SetFloat(SAVE_KEY_SENSITIVITAS, value);
}

void BLD_SetLayer::Switch::Draw(bool isOn) const {
    background->SetSprite(AssetUtil::GetAsset<Sprite>(AssetGroup::kScene, isOn ? "8ball_set_on" : "8ball_set_off"));
    Vector3 position = knob->LocalPosition();
    position.x = isOn ? onX : offX;
    knob->SetLocalPosition(position);
}

void BLD_SetLayer::Switch::Load(bool isOn) const {
    toggle->SetIsOnWithoutNotify(isOn);
    Draw(isOn);
}

} // namespace billiards
