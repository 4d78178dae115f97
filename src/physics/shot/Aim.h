#pragma once

#include "engine/core/Math.h"
#include "foundation/Engine.h"

#include <string>

namespace billiards {

class PhysicsTable;

/// The cue's blow, in world space.
struct Impulse {
    /// On the cue ball's surface.
    Vector3 point;
    Vector3 impulse;
};

/// What the aim line promises that the cue ball touches first. The shot is made to keep the promise.
struct AimHitInfo {
    /// A pocket counts as nothing.
    enum Type { kNothing, kBall, kCushion };

    Type iAimHitType = kNothing;
    int iBallID = 0;
    /// The cue ball's centre at the contact.
    Vector3 ptAimHitCenter;
    /// Unit directions after the contact: of the cue ball, and of the ball that it hits.
    Vector3 v3AimWhiteBallRefectDir;
    Vector3 v3HitBallDir;
    std::string strHitObjName;

    void Reset() { *this = {}; }
};

/// All that an aim line needs to draw itself.
struct AimPrediction {
    AimHitInfo info;
    /// Whether anything is in reach. With type kNothing, it is a pocket.
    bool hit = false;
    /// Where the sweep began: 1 mm behind the cue ball's centre.
    Vector3 start;
    /// The centre of the ball that is hit.
    Vector3 ballPosition;
};

/// Sweeps a ball from `cuePosition` along the cloth, up to `reach`, against cushions, pockets and object balls.
AimPrediction PredictAim(const PhysicsTable& table, Vector3 cuePosition, Vector3 direction, float reach);

/// Where the tip meets the cue ball as the shooter sees it.
struct SpinPoint {
    /// From the centre, as a share of the ball's radius.
    float radiusPercent = 0;
    /// In degrees: 0 is right, 90 top, 180 left, 270 bottom.
    float angle = 0;
};

/// The blow of a level cue on the cue ball where it now lies. Power runs from 0 to 1; half gives 41% of the top speed.
Impulse StrikeCueBall(const PhysicsTable& table, Vector3 direction, SpinPoint spin, float power);

} // namespace billiards
