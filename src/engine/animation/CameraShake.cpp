/*
 * Swings a node about its pose in a fading sine wave. Shake starts the phase, each late frame
 * advances it and displaces the node, and the shake cancels itself after the set number of swings.
 * Each displacement first takes out the previous one, so the shake never adds up and the node can
 * be moved by other code meanwhile.
 */
#include "engine/animation/CameraShake.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace engine {

std::shared_ptr<ShakeData> ShakeData::Decode(const AssetRecord& record, AssetResolver&) {
    const Data& data = record.data;
    data.AllowOnly({"numberOfShakes", "shakeAmount", "rotationAmount", "distance", "speed", "decay"});
    const auto preset = std::make_shared<ShakeData>();
    preset->numberOfShakes = data.Get("numberOfShakes", preset->numberOfShakes).AsInt();
    preset->shakeAmount = data.Get("shakeAmount", 1).AsVector3();
    preset->rotationAmount = data.Get("rotationAmount", 1).AsVector3();
    preset->distance = data.Get("distance", double{preset->distance}).AsFloat();
    preset->speed = data.Get("speed", double{preset->speed}).AsFloat();
    preset->decay = data.Get("decay", double{preset->decay}).AsFloat();
    return preset;
}

void CameraShake::Shake() {
    m_shaking = true;
    // The last offset stays recorded, so a restart in mid-swing still removes it on the next
    // frame.
    m_phase = 0;
}

void CameraShake::CancelShake() {
    // The node is touched only if a shake was running; a swing of 0 then leaves it at its unshaken
    // pose.
    if (std::exchange(m_shaking, false))
        Displace(0);
}

void CameraShake::Describe(Fields& fields) {
    fields.Add("preset", m_preset);
    fields.Add("numberOfShakes", settings.numberOfShakes);
    fields.Add("shakeAmount", settings.shakeAmount);
    fields.Add("rotationAmount", settings.rotationAmount);
    fields.Add("distance", settings.distance);
    fields.Add("speed", settings.speed);
    fields.Add("decay", settings.decay);
    fields.AddMethod("Shake", [this](const std::string&) { Shake(); });
}

void CameraShake::OnCreate() {
    if (m_preset)
        SetPreset(*m_preset);
}

void CameraShake::OnLateFrame() {
    if (!m_shaking)
        return;
    m_phase += settings.speed * Clock::DeltaTime();
    // One swing is a full turn of the phase. At the default speed of 50 it takes about 0.126
    // seconds, so the default two swings end after about a quarter of a second.
    const float swings = m_phase / (2 * kPi);
    if (swings >= static_cast<float>(settings.numberOfShakes))
        return CancelShake();
    // With a decay of 0.2 the strength is 0.8 after one swing and 0.64 after two. The clamp keeps
    // the base from going negative, for which a fractional power is not a number.
    Displace(std::sin(m_phase) * std::pow(Clamp01(1 - settings.decay), swings));
}

void CameraShake::Displace(float swing) {
    Node& node = GetNode();
    // A pose that other code has set since the last frame holds no shake to take out.
    const Vector3 position = node.Offset() == m_shakenPosition ? node.Offset() - m_offset : node.Offset();
    // Position and rotation are compared separately, so other code may set one while the shake is
    // still taken out of the other.
    const Quaternion rotation =
        node.LocalRotation() == m_shakenRotation ? node.LocalRotation() * m_turn.Inverse() : node.LocalRotation();
    // The offset follows the node's unshaken axes, so the turn added below does not bend its
    // direction.
    m_offset = rotation * settings.shakeAmount * (settings.distance * swing);
    m_turn = Quaternion::Euler(settings.rotationAmount * swing);
    node.SetOffset(position + m_offset);
    node.SetLocalRotation(rotation * m_turn);
    // Both are read back from the node so that the exact comparison on the next frame is with what
    // the node really holds.
    m_shakenPosition = node.Offset();
    m_shakenRotation = node.LocalRotation();
}

} // namespace engine
