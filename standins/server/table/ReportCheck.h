#pragma once

#include "physics/payload/ShotPayload.h"
#include "physics/table/TableMeasures.h"
#include "standins/server/table/Shot.h"

namespace billiards::server {

/// Throws WireError, naming the fault, unless the balls of a shot report end where its own keyframes leave them, every
/// ball in play has keyframes and every other stays down, those that go down are last seen in a pocket or past the
/// cushions, and those that stay up lie apart on the bed. `inPlay` holds the balls that were up
/// before the shot, the cue ball included. The watcher's table takes the final poses as they are, so a report that
/// fails here would part the two tables.
void CheckFinalPoses(const ShotPayload& payload, BallSet inPlay, const TableMeasures& table);

} // namespace billiards::server
