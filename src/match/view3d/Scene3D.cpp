/*
 * Passes the match's view calls on to its table, and keeps a handle to the latest scene created so
 * that other code can reach it.
 */
#include "match/view3d/Scene3D.h"

#include "engine/scene/World.h"
#include "match/view3d/Stick3D.h"
#include "match/view3d/WhiteBall3D.h"

namespace billiards {
namespace {

Handle<Scene3D> liveScene3D;

} // namespace

Handle<Scene3D> Scene3D::Instance() {
    return liveScene3D;
}

void Scene3D::OnCreate() {
    liveScene3D = this;
    m_3dTable = AddTable(*Node::Create("TableRoot", World::Current().FindOrCreate("3D_Root")));
}

Handle<IStickView> Scene3D::GetStick() const {
    return m_3dTable->GetStick();
}

Handle<ICueBallView> Scene3D::GetWhiteBall() const {
    return m_3dTable->GetWhiteBall();
}

void Scene3D::BeginShoot() {
    // Needs the stick, which exists only after the first show.
    m_3dTable->GetStick()->BeginShoot();
}

} // namespace billiards
