#pragma once

namespace billiards::samples {

/// The in-process messages and the states of a slot game's spin.
struct S_GameDefine {
    static constexpr const char* SPIN = "spin";
    static constexpr const char* AUTOSPIN = "autoSpin";
    static constexpr const char* ROLLREBOUND = "rollReBound";
    static constexpr const char* ALLROLLSTOP = "allRollStop";
    static constexpr const char* CHANGEBET = "changeBet";
    static constexpr const char* CHECKNEXTDOTHING = "checkNextDothing";

    enum class S_GameStatus { Idle, Starting, Running, Stopping, FastStopping };
    /// Of one reel.
    enum class S_RollerState { NORMAL, BACKPULL, ROLLING, STOPPING, OUTBOUND, REBOUND, STOPPED };
};

} // namespace billiards::samples
