#pragma once

#include "match/controller/MatchViews.h"

namespace billiards {

/// What the snooker controller asks of its 3D table beyond ITableView.
class ISnookerTableView {
public:
    virtual ~ISnookerTableView() = default;
    /// Brings a colour back, in the physics too: onto its own spot, a higher one, or the centre line.
    virtual void ResetColorBallPosition(int iBallID) = 0;
    /// Puts the cue ball on a free place in the D.
    virtual void ResetWhiteBallPosition() = 0;
    /// Shows again the balls that a replay has hidden in their pockets, for their run into the tray.
    virtual void ActivateAllBalls() = 0;
};

} // namespace billiards
