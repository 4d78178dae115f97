#pragma once

#include "physics/ball/BallMoveInfo.h"
#include "physics/payload/ShotPayload.h"

#include <span>
#include <vector>

// What is done with a ball's keyframes, which are always in order of time.
namespace billiards::Keyframes {

using List = std::vector<BallMoveInfo>;
using View = std::span<const BallMoveInfo>;

/// Appends a keyframe. A run of equal ones keeps its first and its newest; a ball that has yet to move keeps one.
void Record(List& frames, const BallMoveInfo& frame);

/// Those worth sending: the first, the last, all around a change of state, all that sound, and one every 33 ms.
List Decimate(View frames);

/// The pose at a time, blended between the keyframes around it. There must be at least one.
BallMoveInfo Sample(View frames, float time);

/// Those after `from` and up to `to`. The very first is where the ball started, and is never passed.
View Passed(View frames, float from, float to);

BallMoveInfo_Short Pack(const BallMoveInfo& frame, float positionStep);
BallMoveInfo Unpack(const BallMoveInfo_Short& record, float positionStep);

} // namespace billiards::Keyframes
