#pragma once

// What happened to a ball in one step, as its keyframes carry it.
namespace billiards::HitState {

inline constexpr int kNone = 0;
inline constexpr int kCushion = 30;
inline constexpr int kPocketWall = 70;
inline constexpr int kPocketBottom = 71;

constexpr int Ball(int otherBallId) {
    return otherBallId + 1;
}
constexpr int EnterPocket(int pocketId) {
    return 50 + pocketId;
}

/// A contact with snooker's black, state 17, is not among these: peers expect no volume byte for it.
constexpr bool IsBallSound(int state) {
    return state >= 1 && state <= 16;
}

/// Whether a keyframe of this state carries a volume.
constexpr bool IsSoundState(int state) {
    return IsBallSound(state) || state == kCushion || state == kPocketWall || state == kPocketBottom;
}

} // namespace billiards::HitState
