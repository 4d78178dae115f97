#pragma once

#include "match/view3d/Table3D.h"

namespace billiards {

/// The snooker table, whose colours come back from the pockets until they are potted in their turn.
class SNK_3D_Table final : public Table3D {
public:
    SNK_3D_Table();

    static bool IsTableHaveRedBall();
    /// Brings a colour back into play: on its own spot, the first free one above that, or else behind its own.
    void ResetColorBallPosition(int iBallID);
    /// Puts the cue ball on the first free one of six places in the D, or else behind them.
    void ResetWhiteBallPosition();
    void ActivateAllBalls();

private:
    std::string BallAsset(int iBallID) const override;
    bool StaysInTray(int iBallID) const override;
};

} // namespace billiards
