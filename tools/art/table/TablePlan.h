#pragma once

#include "engine/core/Data.h"
#include "physics/table/TableMeasures.h"
#include "tools/art/meshes/Outline.h"

namespace art {

/// A table seen from above, as (x, z) in metres. Cushions, jaws and pockets are those of the physics; the meshes and
/// the paint are both made from this.
struct TablePlan {
    /// "pool" or "snooker"; throws DataError for anything else.
    static TablePlan Named(const Data& name);
    explicit TablePlan(const billiards::TableMeasures& table);

    /// How far a point is from the nearest cushion, and which pocket is nearest to it.
    float DistanceToCushions(Vector2 point) const;
    Circle NearestPocket(Vector2 point) const;

    const billiards::TableMeasures& measures;
    /// The size of the joinery, compared with the pool table's.
    float scale = 1;
    /// Within the cushions' noses, within the rails, and the whole table.
    Rect play, bed, frame;
    float cornerRadius = 0;
    /// Of the cushions and the rails, above the cloth.
    float height = 0;
    /// What the paint covers: the frame and a little more.
    Rect canvas;
    /// Each runs from the rail along one jaw, the nose and the other jaw; the pockets are not cut out of them.
    std::vector<Outline> cushions;
    std::vector<Circle> pockets;
};

inline Vector2 OnPlan(billiards::TablePoint point) {
    return {point.x, point.z};
}

} // namespace art
