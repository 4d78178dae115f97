#pragma once

#include "physics/PhysicsManager.h"

namespace billiards {

/// The in-process messages of a match.
struct MatchDefine {
    // The buttons of the heads-up display
    static constexpr const char* CLICK_BALLSIDE = "onClick_ballSide";
    static constexpr const char* CLICK_CHAT = "onClick_chat";
    static constexpr const char* CLICK_SET = "onClick_set";
    static constexpr const char* CLICK_RULE = "onClick_rule";
    /// The display's menu sends it with the text "main_ui"; the other screens with nothing.
    static constexpr const char* CLICK_QUIT = PhysicsMsg::CLICK_QUIT;
    /// Carries the choice made on the result screen, as a text.
    static constexpr const char* CLICK_CONTINUE = "game_result_onClick_continue";

    /// The shot clock has reached 0.
    static constexpr const char* TIME_END = "player_time_end";
    /// Carries the power, as a float.
    static constexpr const char* DRAG_TO_SHOOT = "drag_to_shoot";
    static constexpr const char* BALL_TO_POCKET_BOTTOM = PhysicsMsg::BALL_TO_POCKET_BOTTOM;
    static constexpr const char* ALL_BALLS_STOP = PhysicsMsg::ALL_BALLS_STOP;

    static constexpr const char* CLOSE_CONNECT = "close_connect";
    /// Closes the connection if it is still open, and connects again a frame later.
    static constexpr const char* TRY_CONNECT = "try_connect";
    /// Carries the lobby service's reply, as Bytes. A request that got none comes as a refusal.
    static constexpr const char* HANDLE_GET_RELIEF = "handle_get_relief";

    static constexpr const char* LEVEL_UP_ANI = "show_level_up_ani";
    static constexpr const char* GAME_RESULT_REAL_SHOW = "game_result_real_show";
    static constexpr const char* SHOW_GUIDE_BY_STEP = "show_guide_step";
    static constexpr const char* SHOW_GUIDE_END = "show_guide_end";
};

} // namespace billiards
