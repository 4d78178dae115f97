/*
 * Builds and keeps the visible table in two stages. AddStaticTable puts up the table, the lamp and
 * an empty root node that ShowGaming3DModel needs; the first show then fills that root with the
 * stick, the aim markers and one model for each ball of the physics. m_arrBPOrder lists the balls
 * in the tray, and its length decides where the next one comes to rest.
 */
#include "match/view3d/Table3D.h"

#include "match/view3d/CommBall3D.h"
#include "match/view3d/Stick3D.h"
#include "match/view3d/ViewParts.h"
#include "match/view3d/WhiteBall3D.h"
#include "physics/PhysicsManager.h"
#include "resources/packs/AssetUtil.h"
#include "shell/scene/AssetGroup.h"

#include <algorithm>

namespace billiards {
namespace {

/// From centre to centre, between balls that enter the tray together.
constexpr float kTraySpacingRadii = 3;
constexpr Vector3 kUnderTheBed{0, -0.1f, 0};
constexpr float kWarmUpSeconds = 0.5f;

} // namespace

void Table3D::AddStaticTable() {
    if (m_goGamingRootNode)
        return;
    SpawnTemplate(m_furniture.tableAsset, &GetNode(), "Table_2D");
    AddGround();
    m_goGamingRootNode = Node::Create("GamingModel", &GetNode());
    m_goLight = AssetUtil::RequireNode(AssetGroup::kScene, m_furniture.lightAsset);
    m_goLight->SetParent(&GetNode());
    HideGaming3DModel();
    WarmUpBalls();
}

// A ball's first draw unpacks its picture and compiles its shader. That is better done now than as the game starts.
void Table3D::WarmUpBalls() {
    // Set under the table's own node and not under the gaming root, which is hidden by now and
    // would keep the balls from being drawn.
    const Handle<Node> stage = Node::Create("WarmUp", &GetNode());
    stage->SetPosition(kUnderTheBed);
    SpawnTemplate("8ball_yingzi", stage, "Shadow");
    for (const BallListener& ball : PhysicsManager::Instance()->Table().Balls())
        SpawnTemplate(BallAsset(ball.ID()), stage, "Ball");
    CallAfter(kWarmUpSeconds, [stage] { stage->Destroy(); });
}

void Table3D::AddGamingModel() {
    m_stick = Node::Create("StickNode", m_goGamingRootNode)->AddComponent<Stick3D>();
    const Handle<Node> balls = Node::Create("Balls", m_goGamingRootNode);
    const Handle<Node> aimBall = SpawnTemplate(m_furniture.aimAsset, balls, "AimBall");
    for (BallListener& ball : PhysicsManager::Instance()->Table().Balls()) {
        const Handle<Node> node = SpawnTemplate(BallAsset(ball.ID()), balls, fmt::format("ball_{}", ball.ID()));
        // GetBall uses the id as an index, so the physics must list its balls by id, beginning
        // with 0.
        m_allBalls.push_back(node->AddComponent<CommBall3D>());
        ball.SetTargetBall(node);
        ball.SyncToTargetImmediately();
    }
    m_whiteBall = m_allBalls[kCueBallId]->GetNode().AddComponent<WhiteBall3D>();
    m_whiteBall->SetAimBall(aimBall, m_furniture.aimReach);
    m_stick->OneGameRestart();
}

void Table3D::OneGameStart() {
    // Comes first, because on the first game it makes the aim and the stick used below.
    ShowGaming3DModel();
    m_whiteBall->SetShowAimLine(false);
    m_stick->OneGameRestart();
    m_arrBPOrder.clear();
}

void Table3D::ShowGaming3DModel() {
    if (m_allBalls.empty())
        AddGamingModel();
    for (const Handle<CommBall3D>& ball : m_allBalls)
        ball->ReturnToTable();
    m_goGamingRootNode->SetActive(true);
    m_goLight->SetActive(true);
}

void Table3D::HideGaming3DModel() {
    m_goGamingRootNode->SetActive(false);
    m_goLight->SetActive(false);
}

Handle<CommBall3D> Table3D::GetBall(int iBallID) const {
    return iBallID >= 0 && iBallID < std::ssize(m_allBalls) ? m_allBalls[iBallID] : nullptr;
}

void Table3D::SetBallIntoPocket(int iBallID, bool bAni, int iOrder) {
    PhysicsManager& physics = *PhysicsManager::Instance();
    // The cue ball, ids unknown to the physics and balls already in the tray are passed over, so a
    // repeated call takes no second slot.
    if (iBallID == kCueBallId || !physics.GetBallByID(iBallID) || std::ranges::count(m_arrBPOrder, iBallID) > 0)
        return;

    const bool stays = !bAni || StaysInTray(iBallID);
    // Balls rest one diameter apart: with two in the tray and a radius of 0.03, the slot lies 0.12
    // along +z from the end.
    const Vector3 slot = m_furniture.tray.Slot(static_cast<int>(m_arrBPOrder.size()), physics.BallRadius());
    if (const Handle<CommBall3D> ball = GetBall(iBallID)) {
        if (!bAni)
            ball->OutFromPocket(slot);
        else if (stays)
            ball->OutFromPocketAni(m_furniture.tray, FreeTrayEntrance(), slot, iOrder > 1);
        else
            ball->OutFromPocket(FreeTrayEntrance());
    }
    // A ball that only waits at the entrance is left out, so it takes no slot and can be put in
    // later.
    if (stays)
        m_arrBPOrder.push_back(iBallID);
}

Vector3 Table3D::FreeTrayEntrance() const {
    Vector3 entrance = m_furniture.tray.m_ptBPBegin;
    if (!m_arrBPOrder.empty()) {
        const float spacing = kTraySpacingRadii * PhysicsManager::Instance()->BallRadius();
        // The way in runs towards -x, so a larger x is further back. With a radius of 0.03 and an
        // entrance at 0.5, a last ball still at 0.45 moves the start to 0.54; once it has rolled
        // past 0.41, 0.5 holds.
        entrance.x = std::max(entrance.x, GetBall(m_arrBPOrder.back())->GetNode().Position().x + spacing);
    }
    return entrance;
}

void Table3D::TakeOutOfTray(int iBallID) {
    std::erase(m_arrBPOrder, iBallID);
    GetBall(iBallID)->ReturnToTable();
}

void Table3D::SetBallCanShooted(int iBallID) {
    const Handle<CommBall3D> ball = GetBall(iBallID);
    if (ball && iBallID != kCueBallId && !PhysicsManager::Instance()->GetBallByID(iBallID)->Body().IsKinematic())
        ball->SetLightEff(true);
}

void Table3D::ClearAllBallLightEff() {
    for (const Handle<CommBall3D>& ball : m_allBalls)
        ball->SetLightEff(false);
}

} // namespace billiards
