#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace engine {
class Image;
class Slider;
class Toggle;
} // namespace engine

namespace billiards {

/// The settings panel: music, sound, vibration and the sensitivity of aiming.
class BLD_SetLayer final : public BLD_Panel {
public:
    /// A float preference: the slider's own value.
    static constexpr const char* SAVE_KEY_SENSITIVITAS = "bld_set_sensitivitas";
    static constexpr float kDefaultSensitivity = 1;

    /// The setting as a factor for aiming, from 0.5 to 2.
    static float AimSensitivity();

    void Show();
    /// Saves the preferences if the slider has moved since.
    void SaveSensitivitas();

    void OnCreate() override;
    void OnDisable() override { SaveSensitivitas(); }

private:
    /// A toggle with the picture and the knob that show its state.
    struct Switch {
        Handle<Toggle> toggle;
        Handle<Image> background;
        Handle<Node> knob;
        float onX = 0;
        float offX = 0;

        void Draw(bool isOn) const;
        /// Without telling the listeners.
        void Load(bool isOn) const;
    };

    Switch BindSwitch(std::string_view name, float onX, float offX, void (*apply)(bool));
    void OnSliderMoved(float value);
    void OnTimer() override { SaveSensitivitas(); }

    Switch m_togMusic;
    Switch m_togSound;
    Switch m_togVibrate;
    Handle<Slider> m_SensitivitasSlider;
    bool m_bSensitivitasDirty = false;
};

} // namespace billiards
