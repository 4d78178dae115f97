/*
 * Registers snooker's scene components under the names that scene data uses, and puts the chat
 * data and the first-start flag back to their initial state.
 */
#include "snooker/Snooker.h"

#include "engine/scene/Registry.h"
#include "snooker/panels/chat/SNK_Chat.h"
#include "snooker/scene/SNK_GameScene.h"
#include "snooker/view3d/SNK_3D_Scene.h"

namespace billiards::snooker {

void RegisterComponents(Registry& registry) {
    registry.Add<SNK_3D_Scene>("SNK_3D_Scene");
    registry.Add<SNK_GameScene>("SNK_GameScene");
}

void Reset() {
    SNK_ChatData.Reset();
    SNK_GameScene::m_bFirstStart = true;
}

} // namespace billiards::snooker
