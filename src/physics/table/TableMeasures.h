#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

// The measures of both tables: plain data with nothing to link, shared by the physics, the referees and the art.
// Lengths are in metres and angles in degrees; x runs along the table, z across it, y up.
namespace billiards {

enum class TableKind { Pool, Snooker };

/// A place on the cloth.
struct TablePoint {
    float x = 0, z = 0;
};

/// An upright rectangle on the cloth.
struct TableArea {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

/// The plate that leaves an end of a cushion and runs back, away from the bed, at this angle to the cushion.
/// It is far longer than the part that a ball can reach.
struct JawMeasures {
    float angle = 0, length = 0;
};

/// A straight cushion with a jaw at each end. Turned by `yaw`, its local +x runs from the left end to the right end
/// and its local +z faces the bed.
struct CushionMeasures {
    std::string_view name;
    /// The middle of the straight face.
    TablePoint centre;
    float yaw = 0;
    float length = 0;
    JawMeasures left, right;

    TablePoint LeftEnd() const { return Along(centre, yaw, -length / 2); }
    TablePoint RightEnd() const { return Along(centre, yaw, length / 2); }
    /// The point of a jaw's face at this distance from the cushion's end.
    TablePoint OnLeftJaw(float distance) const { return Along(LeftEnd(), yaw - left.angle, -distance); }
    TablePoint OnRightJaw(float distance) const { return Along(RightEnd(), yaw + right.angle, distance); }

private:
    static TablePoint Along(TablePoint from, double degrees, double distance) {
        const double turn = degrees * std::numbers::pi / 180;
        return {float(from.x + distance * std::cos(turn)), float(from.z - distance * std::sin(turn))};
    }
};

/// A round hole: a ball drops once its centre crosses the rim. An angle a names the rim point in the direction
/// (cos a, sin a); the arc from `backBegin` to `backEnd` is the back wall and the rest is the mouth.
struct PocketMeasures {
    TablePoint centre;
    float radius = 0;
    float backBegin = 0, backEnd = 0;
};

inline constexpr int kPocketCount = 6;
/// The other two, 1 and 4, are the middle pockets on the +z and -z sides.
inline constexpr std::array kCornerPockets{0, 2, 3, 5};

struct TableMeasures {
    TableKind kind = TableKind::Pool;
    /// The cue ball, id 0, included.
    int ballCount = 0;
    float ballRadius = 0;
    float clothHeight = 0;
    /// The unit of positions in shot reports.
    float positionStep = 0;
    /// The nominal half length and half width of the bed.
    float boardMaxX = 0, boardMaxZ = 0;
    /// The long line that the spots lie on.
    float centreLineZ = 0;
    /// The head string of the pool table, the baulk line of the snooker table.
    float breakLineX = 0;
    /// Where the rack puts the cue ball.
    TablePoint rackedCueBall;
    /// Where a potted cue ball comes back.
    TablePoint startSpot;
    /// The foot spot of the pool table, the pink spot of the snooker table.
    TablePoint rackSpot;
    /// The surface that carries the balls.
    TableArea cloth;
    /// Where the centre of a ball may be put by hand.
    TableArea freeBed;
    std::array<CushionMeasures, 6> cushions;
    std::array<PocketMeasures, kPocketCount> pockets;

    /// The height of a resting ball's centre.
    constexpr float BallHeight() const { return clothHeight + ballRadius; }
};

inline constexpr float kPoolBallRadius = 0.028575f;

inline constexpr TableMeasures kPoolTable{
    .kind = TableKind::Pool,
    .ballCount = 16,
    .ballRadius = kPoolBallRadius,
    .clothHeight = 0,
    .positionStep = 5e-5f,
    .boardMaxX = 1.038f,
    .boardMaxZ = 0.519f,
    .centreLineZ = 0,
    .breakLineX = -0.519f,
    .rackedCueBall = {-0.519f, 0},
    .startSpot = {-0.519f, 0},
    .rackSpot = {0.519f, 0},
    .cloth = {-1.5f, 1.5f, -0.85f, 0.85f},
    .freeBed = {kPoolBallRadius - 1.038f, 1.038f - kPoolBallRadius, kPoolBallRadius - 0.519f, 0.519f - kPoolBallRadius},
    .cushions = {{
        {"Board_Left", {-1.04f, 0}, 90, 0.885f, {53, 1.06f}, {53, 1.06f}},
        {"Board_Right", {1.04f, 0}, -90, 0.885f, {53, 1.06f}, {53, 1.06f}},
        {"Board_LeftBottom", {-0.5123f, -0.521f}, 0, 0.8792f, {45, 1.07f}, {65, 1.06f}},
        {"Board_RightBottom", {0.5123f, -0.521f}, 0, 0.8792f, {65, 1.06f}, {45, 1.07f}},
        {"Board_LeftTop", {-0.5123f, 0.521f}, 180, 0.8792f, {65, 1.06f}, {45, 1.07f}},
        {"Board_RightTop", {0.5123f, 0.521f}, 180, 0.8792f, {45, 1.07f}, {65, 1.06f}},
    }},
    .pockets = {{
        {{-1.047f, 0.526f}, 0.065f, 54, 218},
        {{0, 0.568f}, 0.0585f, -12.5f, 192.5f},
        {{1.047f, 0.526f}, 0.065f, -38, 126},
        {{-1.047f, -0.526f}, 0.065f, -218, -54},
        {{0, -0.568f}, 0.0585f, -192.5f, 12.5f},
        {{1.047f, -0.526f}, 0.065f, -126, 38},
    }},
};

/// This table is not centred on the origin, and its spots lie a little off the middle of its bed.
inline constexpr TableMeasures kSnookerTable{
    .kind = TableKind::Snooker,
    .ballCount = 17,
    .ballRadius = 0.0575f,
    .clothHeight = 0,
    .positionStep = 1.0f / 15000,
    .boardMaxX = 1.78f,
    .boardMaxZ = 0.936f,
    .centreLineZ = -0.25f,
    .breakLineX = -1.022f,
    .rackedCueBall = {-1.022f, -0.4f},
    .startSpot = {-1.29f, -0.25f},
    .rackSpot = {0.569f, -0.25f},
    .cloth = {-1.8275f, 1.8275f, -1.1885f, 0.7285f},
    .freeBed = {-1.76f, 1.77f, -1.13f, 0.67f},
    .cushions = {{
        {"Board_Left", {-1.82f, -0.229f}, 90, 1.68f, {50, 1.06f}, {45, 1.06f}},
        {"Board_Right", {1.835f, -0.229f}, -90, 1.68f, {45, 1.06f}, {50, 1.06f}},
        {"Board_LeftBottom", {-0.9f, -1.19f}, 0, 1.6f, {45, 1.07f}, {57, 1.06f}},
        {"Board_RightBottom", {0.91f, -1.19f}, 0, 1.6f, {57, 1.06f}, {45, 1.07f}},
        {"Board_LeftTop", {-0.9f, 0.73f}, 180, 1.61f, {57, 1.06f}, {45, 1.07f}},
        {"Board_RightTop", {0.91f, 0.73f}, 180, 1.61f, {45, 1.07f}, {57, 1.06f}},
    }},
    .pockets = {{
        {{-1.83f, 0.735f}, 0.08f, 54, 218},
        {{0.006f, 0.775f}, 0.075f, -12.5f, 192.5f},
        {{1.85f, 0.74f}, 0.08f, -38, 126},
        {{-1.833f, -1.2f}, 0.08f, -218, -54},
        {{0.006f, -1.237f}, 0.075f, -192.5f, 12.5f},
        {{1.85f, -1.2f}, 0.08f, -126, 38},
    }},
};

constexpr const TableMeasures& MeasuresOf(TableKind kind) {
    return kind == TableKind::Pool ? kPoolTable : kSnookerTable;
}

inline constexpr int kCueBallId = 0;

// Snooker: ids 1 to 10 are the reds; 11 to 16 are yellow, green, brown, blue, pink and black.
inline constexpr int kFirstColourId = 11;
inline constexpr int kLastColourId = 16;

constexpr bool IsColourId(int id) {
    return id >= kFirstColourId && id <= kLastColourId;
}

/// By ball id less kFirstColourId.
inline constexpr std::array<TablePoint, 6> kColourSpots{
    {{-1.022f, -0.545f}, {-1.022f, 0.045f}, {-1.022f, -0.25f}, {0, -0.25f}, {0.569f, -0.25f}, {1.403f, -0.25f}}};

/// The D is the half disc of this radius behind the brown spot.
inline constexpr float kSnookerDRadius = 0.29f;

} // namespace billiards
