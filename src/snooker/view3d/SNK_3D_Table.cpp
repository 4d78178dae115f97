/*
 * Describes the snooker table to the shared one and decides which potted balls come back and
 * where. Both reset methods offer places to the physics placement, which accepts or refuses each,
 * and fall back to a position further behind when the usual ones are refused. Whether a red is
 * left is read from the physics balls each time, not counted here.
 */
#include "snooker/view3d/SNK_3D_Table.h"

#include "engine/scene/Node.h"
#include "match/view3d/CommBall3D.h"
#include "physics/PhysicsManager.h"
#include "snooker/protocol/SNK_TableItem.h"

#include <algorithm>

namespace billiards {
namespace {

// All four points share one height. The track runs 0.03 along x, cuts the corner by about 0.05 on
// both axes, then runs about 1.77 along z at x = -2.086.
constexpr TrayTrack kSnookerTray{
    .m_ptBPBegin = {-2.0051f, -0.141f, 0.6827f},
    .m_ptBPCornerBegin = {-2.0351f, -0.141f, 0.6827f},
    .m_ptBPCornerEnd = {-2.086f, -0.141f, 0.6327f},
    .m_ptBPEnd = {-2.086f, -0.141f, -1.1415f},
};

/// In the order in which they are tried.
constexpr std::array<TablePoint, 6> kCueBallPlaces{
    {{-1.29f, -0.25f}, {-1.15f, 0}, {-1.15f, -0.25f}, {-1.15f, -0.5f}, {-1.022f, -0.08f}, {-1.022f, -0.42f}}};
constexpr float kCueBallSearchStep = 0.01f;
constexpr int kCueBallSearchTries = 1000;

} // namespace

SNK_3D_Table::SNK_3D_Table()
    : Table3D({.tableAsset = "snooker_2D_Table",
               .lightAsset = "QVL_Light",
               .aimAsset = "BallAim_qvl_SNK",
               .aimReach = 6,
               .tray = kSnookerTray}) {}

// The models are numbered by the balls' values.
std::string SNK_3D_Table::BallAsset(int iBallID) const {
    // The cue ball gives snooker_ball_00 and a ball worth 7 gives snooker_ball_07; balls of equal
    // value share one model.
    return fmt::format("snooker_ball_{:02}", iBallID == kCueBallId ? 0 : SNK_TableItem::GetBallScore(iBallID));
}

bool SNK_3D_Table::IsTableHaveRedBall() {
    return std::ranges::any_of(PhysicsManager::Instance()->Table().Balls(), [](const BallListener& ball) {
        return SNK_TableItem::IsRed(ball.ID()) && ball.HitPocketId() == BallListener::kOnTable;
    });
}

bool SNK_3D_Table::StaysInTray(int iBallID) const {
    // Reds and the cue ball are never brought back by this rule.
    if (!IsColourId(iBallID))
        return true;
    // A colour stays down only once no red is left and the target is red or the colour itself: one
    // worth 4 stays at target 4, but comes back when the target is another colour's value.
    const int target = SNK_TableItem::Instance()->iPlayerNextBallIndex;
    return !IsTableHaveRedBall() &&
           (target == SNK_TableItem::kTargetRed || target == SNK_TableItem::GetBallScore(iBallID));
}

void SNK_3D_Table::ResetColorBallPosition(int iBallID) {
    if (!IsColourId(iBallID) || !GetBall(iBallID))
        return;
    PhysicsManager& physics = *PhysicsManager::Instance();
    bool placed = false;
    // Ball ids double as spot numbers. The search starts at the ball's own spot and only goes up,
    // so a lower spot is never tried.
    for (int spot = iBallID; spot <= kLastColourId && !placed; ++spot)
        placed = physics.Placement().ResetColorBall(iBallID, spot);
    if (!placed)
        physics.Placement().SetBallPosition_OnMidLine(iBallID);

    TakeOutOfTray(iBallID);
    BallListener& ball = *physics.GetBallByID(iBallID);
    // Read back after the placing, so it is right for a spot and for the fallback alike.
    const Vector3 position = ball.TargetBall()->Position();
    ball.ResetColorBall(position, true);
    ball.SyncToTargetImmediately();
    Log::Error("断线重连：{}, {}, {}", position.x, position.y, position.z);
}

void SNK_3D_Table::ResetWhiteBallPosition() {
    const Vector3 posOld = GetBall(kCueBallId)->GetNode().Position();
    const auto tryPlace = [&](TablePoint place) {
        return PhysicsManager::Instance()->Placement().TryToPutWhiteBallTo({place.x, 0, place.z}, posOld);
    };
    // any_of stops at the first place that is accepted, so no later attempt can move the ball
    // again.
    if (std::ranges::any_of(kCueBallPlaces, tryPlace))
        return;
    TablePoint place = kCueBallPlaces.front();
    // Starts again from x = -1.29 and steps back to -1.30, -1.31 and so on with z unchanged. The
    // limit of 1000 attempts ends the search at x = -11.28, even if none was accepted.
    for (int tries = 0; tries < kCueBallSearchTries && !tryPlace(place); ++tries)
        place.x -= kCueBallSearchStep;
}

void SNK_3D_Table::ActivateAllBalls() {
    for (const Handle<CommBall3D>& ball : GetAllBalls())
        ball->GetNode().SetActive(true);
}

} // namespace billiards
