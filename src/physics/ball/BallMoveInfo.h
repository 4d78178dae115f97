#pragma once

#include "engine/core/Math.h"
#include "foundation/Engine.h"
#include "physics/payload/HitState.h"

#include <cstdint>

namespace billiards {

/// A keyframe: where a ball was after a step, and what happened to it in that step.
struct BallMoveInfo {
    /// Seconds from the start of the shot.
    float fTime = 0;
    int iState = HitState::kNone;
    std::uint8_t ucSoundVolume = 0;
    Vector3 ptPos;
    Quaternion rotation;

    bool IsHaveSoundState() const { return HitState::IsSoundState(iState); }
    bool IsHaveSound() const { return ucSoundVolume != 0 && IsHaveSoundState(); }
};

} // namespace billiards
