/*
 * Turns table measures into box collider definitions: one slab for the cloth, three plates for a
 * cushion. Both methods start from the surface that a ball touches and set the box's centre back
 * by half its thickness. Changing a thickness constant therefore leaves the playing surface where
 * it was.
 */
#include "physics/table/BoardUnitShape.h"

#include "physics/table/TableLayers.h"

namespace billiards {
namespace {

constexpr float kClothThickness = 0.01f;
constexpr float kPlateHeight = 0.002f;
constexpr float kPlateDepth = 0.001f;

} // namespace

ColliderDef BoardUnitShape::CreateCloth(const TableMeasures& table, const PhysicMaterial& material) {
    // The names bind in TableArea's declaration order, so reordering its fields would silently
    // swap sides here.
    const auto [minX, maxX, minZ, maxZ] = table.cloth;
    return {.name = "Bottom_Cloth",
            .shape = BoxShape{{maxX - minX, kClothThickness, maxZ - minZ}},
            .position = {(minX + maxX) / 2, table.clothHeight - kClothThickness / 2, (minZ + maxZ) / 2},
            .layer = TableLayers::LI_TABLE_BOTTOM,
            .material = material};
}

std::array<ColliderDef, 3> BoardUnitShape::CreateBoard(const CushionMeasures& cushion, float height,
                                                       const PhysicMaterial& material, float noseHeight) {
    // `faceCentre` lies on the face towards the bed, which is local +z. At yaw 90 that is world
    // +x, so a face at x = -1.04 puts the centre at -1.0405.
    const auto plate = [&](const char* part, TablePoint faceCentre, float yaw, float length) {
        const Quaternion turn = Quaternion::AngleAxis(yaw, Vector3::Up());
        return ColliderDef{.name = std::string(cushion.name) + part,
                           .shape = BoxShape{{length, kPlateHeight, kPlateDepth}},
                           .position =
                               Vector3(faceCentre.x, height, faceCentre.z) - turn * Vector3(0, 0, kPlateDepth / 2),
                           .rotation = turn,
                           .layer = TableLayers::LI_TABLE_BOARD,
                           .material = material,
                           .railHeight = noseHeight};
    };
    const JawMeasures& left = cushion.left;
    const JawMeasures& right = cushion.right;
    // Boxes are placed by their middle, hence half of each jaw's length.
    return {plate("part_mid", cushion.centre, cushion.yaw, cushion.length),
            plate("part_left", cushion.OnLeftJaw(left.length / 2), cushion.yaw - left.angle, left.length),
            plate("part_right", cushion.OnRightJaw(right.length / 2), cushion.yaw + right.angle, right.length)};
}

} // namespace billiards
