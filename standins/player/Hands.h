#pragma once

#include "engine/scene/Routine.h"
#include "standins/player/ShotPlanner.h"

#include <string_view>

// The gestures of a player at the table. Each is made with the engine's finger alone, ends when the game has had its
// last event, and gives up when the turn is taken away.
namespace billiards::player {

/// Whether the shot controls are there to be used.
bool MayShoot();
bool HasBallInHand();

/// Does nothing when no such node is shown.
Routine TapNode(std::string_view path);
Routine CarryCueBallTo(Vector3 place);
Routine ChooseSpin(SpinPoint spin);
/// Drags round the cue ball until the stick points that way.
Routine TurnStickTo(float yaw);
Routine PullAndRelease(float power);

} // namespace billiards::player
