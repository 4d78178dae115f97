#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

struct ShakeSettings {
    /// Full swings, there and back.
    int numberOfShakes = 2;
    /// The share of `distance` on each of the node's axes.
    Vector3 shakeAmount = Vector3::One();
    /// Degrees about each axis.
    Vector3 rotationAmount = Vector3::One();
    float distance = 0.1f;
    /// Radians of swing a second.
    float speed = 50;
    /// The share of its strength that each swing loses.
    float decay = 0.2f;
};

/// A preset for CameraShake. Record "shake": any of the fields of ShakeSettings.
class ShakeData : public Asset, public ShakeSettings {
public:
    static std::shared_ptr<ShakeData> Decode(const AssetRecord& record, AssetResolver& assets);
};

/// Shakes its node around wherever other code puts it. Fields: those of ShakeSettings, and "preset", which replaces
/// them.
class CameraShake : public Component {
public:
    void SetPreset(const ShakeData& preset) { settings = preset; }
    /// Starts over when it is shaking already.
    void Shake();
    void CancelShake();

    ShakeSettings settings;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { CancelShake(); }
    void OnLateFrame() override;

private:
    void Displace(float swing);

    std::shared_ptr<ShakeData> m_preset;
    bool m_shaking = false;
    float m_phase = 0;
    Vector3 m_offset;
    Quaternion m_turn;
    Vector3 m_shakenPosition;
    Quaternion m_shakenRotation;
};

} // namespace engine
