/*
 * Works out a table's plan from the measures of the physics. The play area is found from the
 * cushions; bed, frame and canvas are each grown from the one before, so the members must be
 * declared in that order. On the pool table the canvas ends 129 mm outside the play area.
 */
#include "tools/art/table/TablePlan.h"

#include <algorithm>

namespace art {
namespace {

constexpr float kSnookerScale = 1.42f;
// On the pool table. A wider cushion would leave a gap between its jaw and the corner pocket.
constexpr float kCushionWidth = 0.042f;
constexpr float kRailWidth = 0.081f;
constexpr float kFrameCornerRadius = 0.075f;
constexpr float kCanvasMargin = 0.006f;
constexpr float kHeightInBallRadii = 1.27f;

Rect PlayArea(const billiards::TableMeasures& table) {
    Vector2 min, max;
    // Only the centres are compared, which is enough as long as each nose runs parallel to a side.
    for (const billiards::CushionMeasures& cushion : table.cushions) {
        min = {std::min(min.x, cushion.centre.x), std::min(min.y, cushion.centre.z)};
        max = {std::max(max.x, cushion.centre.x), std::max(max.y, cushion.centre.z)};
    }
    return {min, max - min};
}

Outline CushionOutline(const billiards::CushionMeasures& cushion, float width) {
    // A slanting jaw must be longer than the cushion is wide to reach the rail: twice as long at
    // 30 degrees, equal at 90.
    const auto jawLength = [&](billiards::JawMeasures jaw) { return width / std::sin(jaw.angle * kDegToRad); };
    // From the rail down the right jaw, along the nose and back up the left jaw.
    // TablePainter::DepthBehindFace counts on this order.
    return {OnPlan(cushion.OnRightJaw(jawLength(cushion.right))), OnPlan(cushion.RightEnd()), OnPlan(cushion.LeftEnd()),
            OnPlan(cushion.OnLeftJaw(jawLength(cushion.left)))};
}

} // namespace

TablePlan TablePlan::Named(const Data& name) {
    if (name.AsText() != "pool" && name.AsText() != "snooker")
        throw DataError(R"(table: expected "pool" or "snooker")");
    return TablePlan(name.AsText() == "pool" ? billiards::kPoolTable : billiards::kSnookerTable);
}

TablePlan::TablePlan(const billiards::TableMeasures& table)
    : measures(table), scale(table.kind == billiards::TableKind::Snooker ? kSnookerScale : 1), play(PlayArea(table)),
      bed(Grown(play, kCushionWidth * scale)), frame(Grown(bed, kRailWidth * scale)),
      cornerRadius(kFrameCornerRadius * scale), height(kHeightInBallRadii * table.ballRadius),
      canvas(Grown(frame, kCanvasMargin * scale)) {
    for (const billiards::CushionMeasures& cushion : table.cushions)
        cushions.push_back(CushionOutline(cushion, kCushionWidth * scale));
    for (const billiards::PocketMeasures& pocket : table.pockets)
        pockets.push_back({OnPlan(pocket.centre), pocket.radius});
}

float TablePlan::DistanceToCushions(Vector2 point) const {
    // No answer is larger than this; inside a cushion it is negative.
    float nearest = frame.width;
    for (const Outline& cushion : cushions)
        nearest = std::min(nearest, DistanceToOutline(point, cushion));
    return nearest;
}

Circle TablePlan::NearestPocket(Vector2 point) const {
    // Compares centres, not rims, and needs at least one pocket.
    return std::ranges::min(pockets, {}, [&](Circle pocket) { return (point - pocket.centre).SqrLength(); });
}

} // namespace art
