#pragma once

#include <string>

namespace billiards {

/// The lengths at which a run of pots is celebrated, during the game and in its result.
struct PotRun {
    static constexpr int kShortest = 2;
    static constexpr int kLong = 5;
    static constexpr int kCleanTable = 8;

    /// Holds the numbers and the result's badges.
    static constexpr const char* kAtlas = "8ball_spralt_game_comm_ui_res";

    static constexpr bool IsCombo(int pots) { return pots >= kShortest && pots < kCleanTable; }
    static std::string NumberSprite(int pots) { return "8ball_combo_num" + std::to_string(pots); }
};

} // namespace billiards
