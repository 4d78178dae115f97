/*
 * Registers the component types of eight-ball under their names, and returns its lasting state to
 * the starting values.
 */
#include "eightball/EightBall.h"

#include "eightball/panels/chat/EB_Chat.h"
#include "eightball/panels/loading/EB_LoadingLayer.h"
#include "eightball/panels/loading/EB_Toggle_Ex.h"
#include "eightball/scene/EB_GameScene.h"
#include "eightball/view3d/EB_3D_Scene.h"
#include "engine/scene/Registry.h"

namespace billiards::eightball {

void RegisterComponents(Registry& registry) {
    registry.Add<EB_3D_Scene>("EB_3D_Scene");
    registry.Add<EB_LoadingLayer>("EB_LoadingLayer");
    registry.Add<EB_Toggle_Ex>("EB_Toggle_Ex");
    registry.Add<EB_GameScene>("EB_GameScene");
}

void Reset() {
    // Both are static data, so they keep what an earlier run left until this is called.
    EB_ChatData.Reset();
    EB_GameScene::m_bFirstStart = true;
}

} // namespace billiards::eightball
