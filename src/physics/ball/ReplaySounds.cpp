/*
 * Sums the volumes of the keyframes passed in one display frame, by kind of sound. Add picks the
 * kind from the state; pocket entries and other silent states match no branch and add nothing.
 */
#include "physics/ball/ReplaySounds.h"

namespace billiards {

std::string_view ReplaySounds::KeyOf(SoundType type) {
    // Indexed by the enum's value, so the order must follow SoundType.
    constexpr std::array kKeys{"ball_hit_ball", "ball_hit_board", "ball_hit_pocket", "ball_hit_pocket_bottom"};
    return kKeys[static_cast<int>(type)];
}

void ReplaySounds::Add(const BallMoveInfo& frame) {
    // Volumes are shares of the top speed, which a falling ball never comes near.
    constexpr float kBottomGain = 3;
    const float volume = frame.ucSoundVolume / 255.0f;
    if (HitState::IsBallSound(frame.iState))
        AddPlaySound(SoundType::BALL_HIT_BALL, volume);
    else if (frame.iState == HitState::kCushion)
        AddPlaySound(SoundType::BALL_HIT_BOARD, volume);
    else if (frame.iState == HitState::kPocketWall)
        AddPlaySound(SoundType::BALL_HIT_POCKET, volume);
    else if (frame.iState == HitState::kPocketBottom)
        AddPlaySound(SoundType::BALL_HIT_POCKET_BOTTOM, kBottomGain * volume);
}

void ReplaySounds::AddPlaySound(SoundType type, float volume) {
    float& sum = m_dicSoundInfo[static_cast<int>(type)];
    // Contacts of one kind add up to full volume at most. A pocket bottom of 102 gives 0.4, times
    // 3 is 1.2, which is held at 1.
    sum = Clamp01(sum + volume);
}

} // namespace billiards
