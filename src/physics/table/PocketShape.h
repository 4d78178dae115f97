#pragma once

#include "physics/table/TableTuning.h"

namespace billiards {

/// How far below the cloth a potted ball's top is when it has reached the bottom.
inline constexpr float kPocketDepth = 0.1f;

/// The colliders of a pocket that a ball notices.
enum class PocketPart {
    /// Reaches to the rim for a ball's centre: a trigger during a shot, solid between shots.
    CatchSphere,
    /// A thin trigger along the axis.
    Axis,
    BackWall,
    /// On the table's side, below the cloth.
    LowerMouthWall,
    /// The lip, the upper mouth wall, the outer ring and the lid.
    Other,
};

/// What a pocket collider's tag says.
struct PocketTag {
    int pocketId = 0;
    PocketPart part = PocketPart::Other;

    int Pack() const { return static_cast<int>(part) * kPocketCount + pocketId; }
    static PocketTag Unpack(int tag) { return {tag % kPocketCount, static_cast<PocketPart>(tag / kPocketCount)}; }
};

struct PocketShape {
    static ColliderDef CreateCatchSphere(const TableMeasures& table, int pocketId);
    /// Everything that only a potted ball meets.
    static std::vector<ColliderDef> CreateInside(const TableMeasures& table, int pocketId);
    static const char* NameOf(PocketPart part);
};

} // namespace billiards
