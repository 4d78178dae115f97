#include "standins/server/table/ReportCheck.h"

#include "foundation/wire/ByteStream.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace billiards::server {
namespace {

/// How far two resting balls may seem to sink into each other, as a share of the diameter: the poses are cut to whole
/// position steps, and the simulation lets touching balls press in a little.
constexpr float kOverlapAllowance = 0.05f;

/// How far outside a pocket's rim a ball that has dropped may seem to be, as a share of the radius: its last keyframe
/// may be that of the step in which it crossed.
constexpr float kRimAllowance = 0.1f;

struct Point {
    float x = 0, z = 0;
};

Point PlaceOf(const BallPose& pose, const TableMeasures& table) {
    return {pose.position.x * table.positionStep, pose.position.z * table.positionStep};
}

float Distance(Point a, TablePoint b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// How far the point lies on the bed's side of the cushion's face, continued along its whole line.
float InsideOf(const CushionMeasures& cushion, Point point) {
    const double turn = cushion.yaw * std::numbers::pi / 180;
    return float((point.x - cushion.centre.x) * std::sin(turn) + (point.z - cushion.centre.z) * std::cos(turn));
}

/// Within the faces of the cushions, or in the mouth of a pocket, where a ball can rest half over the jaws. A centre
/// may come nearer to a face than a radius, where the cushion's nose meets the ball off its middle, but never cross it.
bool IsOnTheBed(Point point, const TableMeasures& table) {
    const bool inside = std::ranges::all_of(
        table.cushions, [&](const CushionMeasures& cushion) { return InsideOf(cushion, point) >= 0; });
    return inside || std::ranges::any_of(table.pockets, [&](const PocketMeasures& pocket) {
               return Distance(point, pocket.centre) <= pocket.radius + 2 * table.ballRadius;
           });
}

/// The client sends the last keyframe as the final pose; of a ball that went down it marks only the height.
bool AgreesWithLastKeyframe(const BallTrajectory& ball) {
    BallPose last = ball.records.back().pose;
    if (ball.finalPose.IsOffTable())
        last.position.y = ball.finalPose.position.y;
    return ball.finalPose == last;
}

/// Whether a ball that went down in the shot was last seen where it could: in a pocket, fallen below the cloth or past
/// the cushions.
bool LeftTheBed(const BallPose& last, const TableMeasures& table) {
    const Point place = PlaceOf(last, table);
    const bool inAPocket = std::ranges::any_of(table.pockets, [&](const PocketMeasures& pocket) {
        return Distance(place, pocket.centre) <= pocket.radius * (1 + kRimAllowance);
    });
    return inAPocket || last.position.y * table.positionStep < table.clothHeight || !IsOnTheBed(place, table);
}

[[noreturn]] void Refuse(const std::string& fault, int id) {
    throw WireError("a shot report " + fault + ": ball " + std::to_string(id));
}

} // namespace

void CheckFinalPoses(const ShotPayload& payload, BallSet inPlay, const TableMeasures& table) {
    const int count = static_cast<int>(payload.balls.size());
    for (int id = 0; id < count; ++id) {
        const BallTrajectory& ball = payload.balls[id];
        if (ball.records.empty()) {
            if (inPlay & Ball(id))
                Refuse("gives no keyframes for a ball in play", id);
            if (!ball.finalPose.IsOffTable())
                Refuse("puts a ball on the table without keyframes", id);
        } else if (!AgreesWithLastKeyframe(ball)) {
            Refuse("ends a ball elsewhere than its last keyframe", id);
        } else if (ball.finalPose.IsOffTable() && !LeftTheBed(ball.records.back().pose, table)) {
            Refuse("takes a ball off the table that its keyframes leave at rest", id);
        }
        if (!ball.finalPose.IsOffTable() && !IsOnTheBed(PlaceOf(ball.finalPose, table), table))
            Refuse("leaves a ball off the bed", id);
    }

    const float closest = 2 * table.ballRadius * (1 - kOverlapAllowance);
    for (int id = 0; id < count; ++id) {
        const BallPose& pose = payload.balls[id].finalPose;
        for (int other = id + 1; other < count && !pose.IsOffTable(); ++other) {
            const BallPose& otherPose = payload.balls[other].finalPose;
            const Point a = PlaceOf(pose, table), b = PlaceOf(otherPose, table);
            if (!otherPose.IsOffTable() && std::hypot(a.x - b.x, a.z - b.z) < closest)
                throw WireError("a shot report leaves two balls in one place: balls " + std::to_string(id) + " and " +
                                std::to_string(other));
        }
    }
}

} // namespace billiards::server
