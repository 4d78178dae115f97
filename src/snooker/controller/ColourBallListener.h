#pragma once

#include "engine/core/Math.h"
#include "foundation/Engine.h"

namespace billiards {

/// What the ball-in-hand grip tells the snooker controller while the developer tools move a colour with it.
/// The calls mean what those of MatchListener mean for the cue ball.
class ColourBallListener {
public:
    /// The colour in hand; 0 while the grip moves the cue ball.
    static inline int iTestMoveBallID = 0;

    virtual ~ColourBallListener() = default;
    virtual void CallBack_MoveColorBall_OnBegin() = 0;
    virtual bool CallBack_MoveColorBall_OnDrag(Vector2 v2Delta) = 0;
    virtual bool CallBack_MoveColorBall_OnEnd(Vector3 posNew, Vector3 posOld) = 0;
};

} // namespace billiards
