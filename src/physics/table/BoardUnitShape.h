#pragma once

#include "physics/table/TableTuning.h"

#include <array>

namespace billiards {

/// The colliders of the bed and its rim.
struct BoardUnitShape {
    static ColliderDef CreateCloth(const TableMeasures& table, const PhysicMaterial& material);

    /// A cushion's straight part and its two jaws: thin plates at the height of a ball's centre, whose contact is
    /// that of a nose `noseHeight` radii above it.
    static std::array<ColliderDef, 3> CreateBoard(const CushionMeasures& cushion, float height,
                                                  const PhysicMaterial& material, float noseHeight);
};

} // namespace billiards
