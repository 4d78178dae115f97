#include "physics/table/PocketShape.h"

#include "physics/table/TableLayers.h"

namespace billiards {
namespace {

constexpr PhysicMaterial kPocketMaterial{1, 0.1f, CombineMode::Maximum, CombineMode::Minimum};
constexpr int kArcSegments = 20;
constexpr int kRingSegments = 24;
/// How much lower the lip's inner edge lies than the cloth.
constexpr float kLipDrop = 0.002f;
/// Where the two mouth walls meet, below the cloth: out of reach of a ball that is still on it.
constexpr float kMouthSeamDepth = 0.003f;
constexpr float kLidThickness = 0.002f;
/// Above a ball on the cloth. A lid that touched it would wedge a slow ball on the lip.
constexpr float kLidClearance = 0.001f;

/// A circle about the pocket's axis.
struct Hoop {
    float radius, y;
};

struct Arc {
    float begin, end;
    int segments;
};

/// The band between two hoops. It faces the axis when `first` is the upper one, and up when `first` is the outer one.
MeshShape Band(Hoop first, Hoop second, Arc arc) {
    MeshShape mesh;
    for (const Hoop hoop : {first, second}) {
        for (int k = 0; k <= arc.segments; ++k) {
            const float angle = Mix(arc.begin, arc.end, float(k) / float(arc.segments)) * kDegToRad;
            mesh.vertices.emplace_back(hoop.radius * std::cos(angle), hoop.y, hoop.radius * std::sin(angle));
        }
    }
    for (int k = 0; k < arc.segments; ++k) {
        const int across = arc.segments + 1 + k;
        mesh.indices.insert(mesh.indices.end(), {across, k + 1, k, across + 1, k + 1, across});
    }
    return mesh;
}

MeshShape Wall(float radius, float top, float bottom, Arc arc) {
    return Band({radius, top}, {radius, bottom}, arc);
}

} // namespace

ColliderDef PocketShape::CreateCatchSphere(const TableMeasures& table, int pocketId) {
    const PocketMeasures& pocket = table.pockets[pocketId];
    return {.name = "Pocket_" + std::to_string(pocketId),
            .shape = SphereShape{pocket.radius - table.ballRadius},
            .position = {pocket.centre.x, table.BallHeight(), pocket.centre.z},
            .layer = TableLayers::LI_TABLE_POCKET,
            .isTrigger = true,
            .tag = PocketTag{pocketId, PocketPart::CatchSphere}.Pack()};
}

std::vector<ColliderDef> PocketShape::CreateInside(const TableMeasures& table, int pocketId) {
    const PocketMeasures& pocket = table.pockets[pocketId];
    const auto collider = [&](PocketPart part, ColliderShape shape, float y = 0) {
        return ColliderDef{.name = NameOf(part),
                           .shape = std::move(shape),
                           .position = {pocket.centre.x, table.clothHeight + y, pocket.centre.z},
                           .layer = TableLayers::LI_POCKET_HAS_BALL_IN,
                           .material = kPocketMaterial,
                           .isTrigger = part == PocketPart::Axis,
                           .isSensed = part != PocketPart::Other,
                           .tag = PocketTag{pocketId, part}.Pack()};
    };

    // Heights count from the cloth.
    const float r = table.ballRadius;
    const float top = 2 * r;
    const float bottom = -kPocketDepth - 4 * r;
    const float rim = pocket.radius;
    const float outer = rim + r;
    const Arc back{pocket.backBegin, pocket.backEnd, kArcSegments};
    const Arc mouth{pocket.backEnd - 360, pocket.backBegin, kArcSegments};

    ColliderDef upperMouthWall = collider(PocketPart::Other, Wall(rim, top, -kMouthSeamDepth, mouth));
    upperMouthWall.name = "BallInPocket_2";
    upperMouthWall.layer = TableLayers::LI_POCKET_HAS_BALL_IN_2;
    return {
        collider(PocketPart::Axis, CapsuleShape{.radius = 0.001f}, r),
        collider(PocketPart::BackWall, Wall(rim, top, bottom, back)),
        collider(PocketPart::LowerMouthWall, Wall(rim, -kMouthSeamDepth, bottom, mouth)),
        collider(PocketPart::Other, Band({rim + 2 * r, 0}, {rim, -kLipDrop}, mouth)),
        upperMouthWall,
        collider(PocketPart::Other, Wall(outer, top, bottom, {0, 360, kRingSegments})),
        collider(PocketPart::Other, BoxShape{{2 * outer, kLidThickness, 2 * outer}},
                 top + kLidClearance + kLidThickness / 2),
    };
}

const char* PocketShape::NameOf(PocketPart part) {
    constexpr std::array kNames{"Pocket", "triggerTo2", "BallInPocket_Sound", "BallInPocket_Sound_2", "BallInPocket"};
    return kNames[static_cast<int>(part)];
}

} // namespace billiards
