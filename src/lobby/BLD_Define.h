#pragma once

#include "shell/data/GameDefine.h"

namespace billiards {

/// Constants that the billiards lobby and both matches share.
struct BLD_Define {
    /// The game ids of the lobby's rooms.
    static constexpr int kEightBall = static_cast<int>(GameDefine::GameIdEnum::Billiards8BallGd);
    static constexpr int kSnooker = static_cast<int>(GameDefine::GameIdEnum::BilliardsSnooker);

    /// Inside messages that carry a switch's new state as a bool. The settings panel sends the first.
    static constexpr const char* MUSIC_SWITCH_ON_OFF = "bld_music_switch_on_off";
    static constexpr const char* SOUND_SWITCH_ON_OFF = "bld_sound_switch_on_off";
    static constexpr const char* VIBRATE_SWITCH_ON_OFF = "bld_vibrate_switch_on_off";

    /// The scenes' tags in behaviour records.
    static constexpr const char* BHV_TEMP_C_LOBBY = "bld_lobby";
    static constexpr const char* BHV_TEMP_C_8BALL = "bld_8ball";
    static constexpr const char* BHV_TEMP_C_SNOOKER = "bld_snooker";
    static constexpr const char* BHV_TEMP_C_9BALL = "bld_9ball";

    /// The type of the lobby's own behaviour records, with their values.
    static constexpr int BLD_BEHAVIOR_TYPE = 24;
    enum BHV { HTTP_OK = 1, CLICK_GAME = 2 };
    enum B_CLICK_GAME { CLICK_8BALL = 1, CLICK_SNOOKER = 2, CLICK_9BALL = 3 };
};

} // namespace billiards
