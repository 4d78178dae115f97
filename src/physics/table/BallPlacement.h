#pragma once

#include "engine/core/Math.h"
#include "foundation/Engine.h"
#include "physics/table/TableMeasures.h"

#include <span>

namespace billiards {

class BallListener;
class PhysicsTable;

/// Puts balls on a table between shots; their visible twins follow at once. Distances are measured along the cloth.
/// Ids that name no ball and positions that are not finite are ignored, so both may come straight from the network.
class BallPlacement {
public:
    explicit BallPlacement(PhysicsTable& table) : m_table(table) {}

    /// Racks all balls; `order` gives the id for each slot of the rack. When it is empty, or does not name every
    /// object ball once, they are racked in id order.
    void Rack(std::span<const int> order = {});
    /// Brings the cue ball back if it is off the table, or for a first shot, and closes the pockets.
    /// False when the search for a free place ran off the end of the table.
    bool PrepareTurn(bool firstShoot, bool afterAgainLogin);
    /// The first-play guide's two balls, at its steps 1 and 4.
    void ShowByGuideStep(int step);

    // Ball in hand. `restricted` keeps it in the D on the snooker table and behind the head string on the pool table.

    /// Clamps `pos` into the area; false when that is too near a corner pocket.
    bool IsPosLegalOnBoard(Vector3& pos, bool restricted) const;
    /// Whether it is clear of every object ball on the table but `ignoredId`.
    bool IsPosNotOverlapWithBall(Vector3 pos, int ignoredId = kCueBallId) const;
    /// The cue ball counts too.
    bool IsPosNotOverlapWithAllBall(Vector3 pos) const;
    /// Lets the ball hover over the nearest place in its area; tells whether it could be dropped there.
    bool TryToDragWhiteBallTo(Vector3 posNew, bool restricted) { return Drag(kCueBallId, posNew, restricted); }
    /// Drops it at `posNew` if that is clear, and otherwise puts it back at `posOld`.
    bool TryToPutWhiteBallTo(Vector3 posNew, Vector3 posOld) { return TryToPutColorBallTo(kCueBallId, posNew, posOld); }
    /// `simulate` lets the table settle afterwards.
    void ForceMoveWhiteBall(Vector3 ptNew, bool simulate) { ForceMoveColorBall(kCueBallId, ptNew, simulate); }

    // The same for any ball, anywhere on the bed, as the test mode needs it.

    bool TryToDragColorBallTo(int ballId, Vector3 posNew) { return Drag(ballId, posNew, false); }
    bool TryToPutColorBallTo(int ballId, Vector3 posNew, Vector3 posOld);
    void ForceMoveColorBall(int ballId, Vector3 ptNew, bool simulate);

    // Snooker's re-spots. They only move the ball: BallListener::ResetColorBall brings a potted one back into play.

    /// Tries the spot of colour `aimBallId`. When it is taken, the ball stays parked beside the table.
    bool ResetColorBall(int ballId, int aimBallId);
    /// Slides a colour from its own spot towards the baulk end until it touches nothing.
    void SetBallPosition_OnMidLine(int ballId);
    /// The same along the centre line, and the table settles.
    void ResetColorBall_MidLine(int ballId);

    /// Finds the nearest object ball within a ball's width of `pos`; `posBall` is zero when there is none.
    bool IsClickSameballIn2DView(Vector3 pos, Vector3& posBall) const;
    /// Whether the cue ball, sent straight at that ball, meets it first.
    bool CheckBallTouchable(int ballId) const;
    /// Restores every ball's mass when the cue ball's has been changed.
    void CheckAndResetBallMass();

private:
    Vector3 AtBallHeight(TablePoint point) const;
    bool Overlaps(const BallListener& ball, Vector3 pos) const;
    bool ReturnCueBall();
    bool Drag(int ballId, Vector3 posNew, bool restricted);
    Vector3 FreeSpotBehind(TablePoint spot) const;
    BallListener* FindColour(int ballId) const;
    void Settle();

    PhysicsTable& m_table;
};

} // namespace billiards
