#pragma once

#include "match/state/MatchDefine.h"

namespace billiards {

struct SNK_GameDefine : MatchDefine {
    static constexpr const char* CLICK_SURRENDER = "onClick_surrender";
    /// From the test panel; carries the id of the colour to move, as an int.
    static constexpr const char* TEST_MOVE_COLOR_BALL = "test_move_color_ball";

    enum SNK_BEHAVIOR_10 { SNK_BHV_GUIDE = 1001 };
};

} // namespace billiards
