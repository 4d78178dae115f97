#pragma once

#include "lobby/kit/BLD_Panel.h"

// The two figures in a player's column of the result. Each shows only when it is above 0.
namespace billiards {

/// The highest break, in the colour of its size.
class SNK_AniCombo_Result final : public BLD_Panel {
public:
    void ShowAniScore(int score);
};

/// The points of the frame.
class SNK_AniTotalScore final : public BLD_Panel {
public:
    void ShowTotalScore(int score);
};

} // namespace billiards
