/*
 * Finds pots by geometry alone. FindPotLines pairs each ball that is on with each pocket; LineInto
 * drops a pair for a thin cut, a flat entry to a middle pocket or a blocked path, and scores the
 * others by ease. ChooseBallInHand repeats that search from a grid of places and compares the
 * easiest pot of each.
 */
#include "standins/player/PotLines.h"

#include <algorithm>

namespace billiards::player {
namespace {

// About 78 degrees; a cue ball on the pocket's side of the ball gives a negative cosine and fails
// too.
constexpr float kThinnestCutCosine = 0.2f;
/// A middle pocket takes no ball that comes in flatter than this.
constexpr float kFlattestMiddleSine = 0.5f;
constexpr int kHandGridColumns = 24;
constexpr int kHandGridRows = 12;
constexpr float kHandClearanceRadii = 3.5f;

float DistanceToSegment(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 along = to - from;
    // The clamp keeps the nearest point between the two ends; the floor under the division lets a
    // segment of no length count as its start.
    const float share = std::clamp(Dot(point - from, along) / std::max(Dot(along, along), 1e-9f), 0.0f, 1.0f);
    return Distance(point, from + along * share);
}

// The segment is the track of a moving ball's centre, so another ball blocks it from less than two
// radii away. The ball to be potted is ignored, as it lies on or against its own track.
bool IsPathClear(const PhysicsTable& table, Vector3 from, Vector3 to, int ignoredId) {
    return std::ranges::none_of(table.ObjectBalls(), [&](const BallListener& ball) {
        return ball.ID() != ignoredId && ball.IsOnTable() &&
               DistanceToSegment(ball.Position(), from, to) < 2 * table.Measures().ballRadius;
    });
}

/// The middle of a pocket's opening, which takes balls from more directions than its centre does.
Vector3 MouthOf(const PocketMeasures& pocket, float height) {
    const float outwards = (pocket.backBegin + pocket.backEnd) / 2 * kDegToRad;
    const float inset = pocket.radius / 2;
    return {pocket.centre.x - inset * std::cos(outwards), height, pocket.centre.z - inset * std::sin(outwards)};
}

std::optional<PotLine> LineInto(const PhysicsTable& table, Vector3 cue, const BallListener& ball, int pocketId) {
    const TableMeasures& measures = table.Measures();
    const Vector3 position = ball.Position();
    const Vector3 mouth = MouthOf(measures.pockets[pocketId], position.y);
    const Vector3 toPocket = (mouth - position).Normalized();
    const Vector3 ghost = position - toPocket * (2 * measures.ballRadius);
    const float cut = Dot((ghost - cue).Normalized(), toPocket);
    const bool isMiddle = std::ranges::count(kCornerPockets, pocketId) == 0;
    if (cut < kThinnestCutCosine || (isMiddle && std::abs(toPocket.z) < kFlattestMiddleSine) ||
        !IsPathClear(table, cue, ghost, ball.ID()) || !IsPathClear(table, position, mouth, ball.ID()))
        return std::nullopt;
    // 1 at no distance, a half at boardMaxX. A cut of 0.8 with both legs that long has an ease of
    // 0.8 * 0.5 * 0.5 = 0.2.
    const auto nearness = [&](Vector3 a, Vector3 b) { return 1 / (1 + Distance(a, b) / measures.boardMaxX); };
    return PotLine{ghost, toPocket, cut * nearness(cue, ghost) * nearness(position, mouth), cut,
                   Distance(cue, ghost) + Distance(position, mouth)};
}

bool HasRoomAt(const PhysicsTable& table, Vector3 place) {
    return std::ranges::none_of(table.ObjectBalls(), [&](const BallListener& ball) {
        return ball.IsOnTable() && Distance(ball.Position(), place) < kHandClearanceRadii * table.Measures().ballRadius;
    });
}

} // namespace

std::vector<PotLine> FindPotLines(const PhysicsTable& table, Vector3 cue, Balls on) {
    std::vector<PotLine> lines;
    for (const BallListener& ball : table.ObjectBalls()) {
        if (!on[ball.ID()] || !ball.IsOnTable())
            continue;
        for (int pocketId = 0; pocketId < kPocketCount; ++pocketId)
            if (const std::optional<PotLine> line = LineInto(table, cue, ball, pocketId))
                lines.push_back(*line);
    }
    std::ranges::stable_sort(lines, std::greater(), &PotLine::ease);
    return lines;
}

Vector3 ChooseBallInHand(const PhysicsTable& table, const Turn& turn) {
    const TableArea& bed = table.Measures().freeBed;
    Vector3 best = table.CueBall().Position();
    float bestEase = 0;
    // Counting from 1 leaves out the edges of the bed: 23 by 11 inner places.
    for (int column = 1; column < kHandGridColumns; ++column) {
        for (int row = 1; row < kHandGridRows; ++row) {
            Vector3 place{std::lerp(bed.minX, bed.maxX, static_cast<float>(column) / kHandGridColumns), best.y,
                          std::lerp(bed.minZ, bed.maxZ, static_cast<float>(row) / kHandGridRows)};
            if (!table.Placement().IsPosLegalOnBoard(place, turn.restricted) || !HasRoomAt(table, place))
                continue;
            place.y = best.y;
            const std::vector<PotLine> lines = FindPotLines(table, place, turn.on);
            // A line's cut is at least 0.2, so its ease is above 0 and beats having no pot; on a
            // tie the earlier place stays.
            if (!lines.empty() && lines.front().ease > bestEase) {
                bestEase = lines.front().ease;
                best = place;
            }
        }
    }
    return best;
}

} // namespace billiards::player
