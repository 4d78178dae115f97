/*
 * Makes the lobby's scene components known to the registry by name, and puts the lobby's static
 * state back to its starting values.
 */
#include "lobby/Lobby.h"

#include "engine/scene/Registry.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/panels/BLD_LobbyText.h"
#include "lobby/panels/BLD_RoomListLayer.h"
#include "lobby/player/BLD_PlayerNode.h"
#include "lobby/scene/BLD_GameScene.h"
#include "lobby/scene/BLD_LogicMediator.h"
#include "lobby/scene/BootstrapSceneController.h"
#include "lobby/table/AG_GameText.h"
#include "lobby/table/AG_SendMsg.h"

namespace billiards::lobby {

void RegisterComponents(Registry& registry) {
    registry.Add<BootstrapSceneController>("BootstrapSceneController");
    registry.Add<BLD_GameScene>("BLD_GameScene");
}

// Statics outlive the scene's components, so without this a second run of the lobby in the same
// process would begin with what the previous one left.
void Reset() {
    AG_GameText::ClearText();
    AG_SendMsg::DestoryInstance();
    BLD_GameScene::m_bFirstStart = true;
    BLD_GameScene::m_iEnterGameID = 0;
    BLD_LobbyText::ClearText();
    BLD_LogicMediator::s_bDirectEnterFromHost = true;
    BLD_PlayerNode::ClearGameInfo();
    BLD_RoomListLayer::ClearOnlineNums();
    BLD_SoundManage::m_bIsShakeOn = true;
}

} // namespace billiards::lobby
