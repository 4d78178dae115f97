#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace billiards {

/// The collision layers of both tables. Every table installs the matrix in its own world.
struct TableLayers {
    static constexpr int LI_TABLE_BOTTOM = 8;
    static constexpr int LI_TABLE_BOARD = 9;
    static constexpr int LI_TABLE_POCKET = 10;
    static constexpr int LI_COMM_BALL = 11;
    static constexpr int LI_WHITE_BALL = 12;
    static constexpr int LI_NO_VISIBLE = 13;
    static constexpr int LI_CEILING = 14;
    /// A ball that has entered a pocket, and the parts that hold it.
    static constexpr int LI_IN_POCKET_BALL = 15;
    static constexpr int LI_POCKET_HAS_BALL_IN = 16;
    /// One that entered fast or reached the pocket's axis, and the wall that keeps it from coming back.
    static constexpr int LI_IN_POCKET_BALL_2 = 17;
    static constexpr int LI_POCKET_HAS_BALL_IN_2 = 18;

    /// What can stand in the cue ball's way.
    static constexpr std::uint32_t kAimMask = 1u << LI_TABLE_BOARD | 1u << LI_TABLE_POCKET | 1u << LI_COMM_BALL;

    static constexpr bool Meet(int a, int b) {
        for (const std::pair<int, int>& pair : kPairs) {
            if (pair == std::pair(a, b) || pair == std::pair(b, a))
                return true;
        }
        return false;
    }

private:
    static constexpr std::array<std::pair<int, int>, 14> kPairs{{
        {LI_COMM_BALL, LI_TABLE_BOTTOM},
        {LI_COMM_BALL, LI_TABLE_BOARD},
        {LI_COMM_BALL, LI_TABLE_POCKET},
        {LI_COMM_BALL, LI_COMM_BALL},
        {LI_WHITE_BALL, LI_TABLE_BOTTOM},
        {LI_WHITE_BALL, LI_TABLE_BOARD},
        {LI_WHITE_BALL, LI_TABLE_POCKET},
        {LI_WHITE_BALL, LI_COMM_BALL},
        {LI_CEILING, LI_COMM_BALL},
        {LI_CEILING, LI_WHITE_BALL},
        {LI_IN_POCKET_BALL, LI_TABLE_BOARD},
        {LI_POCKET_HAS_BALL_IN, LI_IN_POCKET_BALL},
        {LI_IN_POCKET_BALL_2, LI_POCKET_HAS_BALL_IN},
        {LI_POCKET_HAS_BALL_IN_2, LI_IN_POCKET_BALL_2},
    }};
};

using SNK_LayerManage = TableLayers;
using EB_LayerManage = TableLayers;

} // namespace billiards
