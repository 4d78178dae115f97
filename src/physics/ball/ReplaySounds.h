#pragma once

#include "physics/ball/BallMoveInfo.h"

#include <array>
#include <string_view>

namespace billiards {

enum class SoundType { BALL_HIT_BALL, BALL_HIT_BOARD, BALL_HIT_POCKET, BALL_HIT_POCKET_BOTTOM };

/// The collision sounds of one display frame: however many contacts it holds, each kind is played once.
class ReplaySounds {
public:
    /// In the order in which they are played.
    static constexpr std::array kTypes{SoundType::BALL_HIT_BALL, SoundType::BALL_HIT_BOARD, SoundType::BALL_HIT_POCKET,
                                       SoundType::BALL_HIT_POCKET_BOTTOM};

    /// The sound manager's name for a kind.
    static std::string_view KeyOf(SoundType type);

    /// Adds whatever sound the keyframe makes.
    void Add(const BallMoveInfo& frame);
    void AddPlaySound(SoundType type, float volume);
    /// In 0..1.
    float Volume(SoundType type) const { return m_dicSoundInfo[static_cast<int>(type)]; }

private:
    std::array<float, kTypes.size()> m_dicSoundInfo{};
};

} // namespace billiards
