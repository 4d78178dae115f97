/*
 * Paints a herringbone floor that fades into the night colour away from the middle and under the
 * table's shadow. BlockAt finds the block at a point, ParquetAt colours it, and GenerateFloorPaint
 * works out the light.
 */
#include "tools/art/table/FloorPaint.h"

#include "tools/art/table/Surfaces.h"
#include "tools/art/table/TablePlan.h"

#include <algorithm>

namespace art {
namespace {

/// In block widths.
constexpr int kBlockLength = 5;

struct ParquetBlock {
    /// Along and across the block, in block widths.
    Vector2 within;
    /// Differs from block to block.
    Vector2 name;
    bool upright = false;
};

// The pattern is turned by 45 degrees, and each row of cells repeats every 10: five cells of a
// lying block, then one cell from each of five upright ones. Cell (7, 0) has step 7 and so lies 2
// from the end of the upright block named (7, -2); cell (7, 1) has step 6, lies 3 from it and gets
// the same name.
ParquetBlock BlockAt(Vector2 point) {
    const Vector2 turned = Vector2(point.x + point.y, point.y - point.x) / std::sqrt(2.0f);
    const Vector2 cell(std::floor(turned.x), std::floor(turned.y)), inCell = turned - cell;
    const float step = Repeat(cell.x - cell.y, 2 * kBlockLength);
    if (step < kBlockLength)
        return {{step + inCell.x, inCell.y}, {cell.x - step, cell.y}, false};
    const float fromEnd = 2 * kBlockLength - 1 - step;
    return {{fromEnd + inCell.y, inCell.x}, {cell.x, cell.y - fromEnd}, true};
}

Color ParquetAt(Vector2 point, Color light, Color dark) {
    const ParquetBlock block = BlockAt(point);
    // A name is the same throughout a block and has whole coordinates, so each block gets one even
    // tone.
    const float tone = Noise(block.name, 3);
    // The tone also moves each block to another place in the timber, so that the grain does not
    // run on across joints.
    const Color wood = Timber(light, dark, block.within * 0.05f + Vector2(tone, tone) * 9, 1);
    const float toJoint = -DistanceToRect(block.within, {0, 0, kBlockLength, 1});
    // Upright blocks are a little darker than lying ones, and the outer 0.07 of a block width
    // darkens towards the joint.
    return Shaded(wood, (block.upright ? 0.94f : 1.04f) * (1 + 0.1f * tone) *
                            Mix(0.62f, 1.0f, SmoothStep(0, 0.07f, toJoint)));
}

} // namespace

Bitmap GenerateFloorPaint(const Data& settings) {
    settings.AllowOnly({"table", "size", "pixelsPerMetre", "block", "light", "dark", "night"});
    const TablePlan plan = TablePlan::Named(settings["table"]);
    const Vector2 size = settings["size"].AsVector2();
    const float block = settings["block"].AsFloat(), blur = plan.frame.height / 14;
    const Color light = settings["light"].AsColor(), dark = settings["dark"].AsColor();
    const Color night = settings["night"].AsColor();

    return Paint(PixelSizeOf(size * settings["pixelsPerMetre"].AsFloat()), [&](Vector2 uv) {
        const Vector2 fromMiddle = uv * 2 - Vector2(1, 1), point = Scale(fromMiddle, size) / 2;
        // The floor's middle lies under the middle of the frame. Looking up a point shifted
        // towards the lamp moves the shadow away from it.
        const float toShadow =
            DistanceToRect(point + plan.frame.Center() + kTowardsLamp * (0.4f * blur), plan.frame, plan.cornerRadius);
        // The light is full up to 0.3 of the way to the edges and gone at 1, so the corners, at
        // about 1.41, are dark.
        const float lit = SmoothStep(1, 0.3f, fromMiddle.Length()) * SmoothStep(-0.7f * blur, blur, toShadow);
        // Most of the floor is never seen, and a flat colour packs into nothing.
        return lit > 0 ? Mix(night, ParquetAt(point / block, light, dark), lit) : night;
    });
}

} // namespace art
