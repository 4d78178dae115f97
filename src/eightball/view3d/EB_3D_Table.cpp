/*
 * Supplies what sets the pool table apart from the shared one: its assets, the track of the ball
 * tray, the ground and the ball models.
 */
#include "eightball/view3d/EB_3D_Table.h"

#include "match/view3d/ViewParts.h"

#include <fmt/core.h>

namespace billiards {
namespace {

// The track runs along x, turns a corner that spans 0.0495 in both x and z, then runs along z, all
// at one height.
constexpr TrayTrack kPoolTray{
    .m_ptBPBegin = {-1.1145f, -0.141f, 0.495f},
    .m_ptBPCornerBegin = {-1.1551f, -0.141f, 0.495f},
    .m_ptBPCornerEnd = {-1.2046f, -0.141f, 0.4455f},
    .m_ptBPEnd = {-1.2046f, -0.141f, -0.5891f},
};
constexpr Vector3 kPoolGroundPlace{-0.02f, 0, 0.111f};

} // namespace

EB_3D_Table::EB_3D_Table()
    : Table3D({.tableAsset = "8ball_2D_Table",
               .lightAsset = "URP_Light",
               .aimAsset = "BallAim_urp",
               .aimReach = 3,
               .tray = kPoolTray}) {}

void EB_3D_Table::AddGround() {
    const Handle<Node> ground = SpawnTemplate("8ball_2D_Ground", &GetNode(), "Ground_2D");
    // Only x and z come from the constant; the height stays as the template has it.
    ground->SetPosition(kPoolGroundPlace.WithY(ground->Position().y));
}

std::string EB_3D_Table::BallAsset(int iBallID) const {
    // The id is padded to two digits, so ball 3 becomes "8ball_3d_ball03".
    return fmt::format("8ball_3d_ball{:02}", iBallID);
}

} // namespace billiards
