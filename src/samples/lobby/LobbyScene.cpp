#include "samples/lobby/LobbyScene.h"

#include "samples/common/SampleKit.h"
#include "samples/lobby/LB_PlayerNode.h"
#include "samples/lobby/LobbyLogicCommand.h"
#include "samples/lobby/LobbyLogicMediator.h"
#include "shell/config/GameProfiles.h"
#include "shell/config/ShopProfiles.h"
#include "shell/data/GDUtil.h"
#include "shell/panels/MsgBoxPanel.h"

namespace billiards::samples {

void LobbyScene::InitBefore() {
    GDUtil::init<LB_PlayerNode, LB_TableItem, LB_GlobalParams>();
    UseConfiguredLobbyService();
}

std::optional<SceneInitInfo> LobbyScene::GetSceneInitInfo() {
    constexpr int kLobbyAssetGroup = 1;
    SceneInitInfo info = DescribeUI(kLobbyAssetGroup);
    AddListedPacks(info, {"AssetBundlesPath"}, {"common", "lobby"});
    info.dispatcherInfo = LobbyServiceTransport();
    info.m_lisGameLogicCommand = {GetNode().AddComponent<LobbyLogicCommand>()};
    info.m_lisGameLogicMediator = {LobbyLogicMediator::GetInstance()};
    return info;
}

void LobbyScene::InitAsset() {
    PlaceAsset("LobbyPanel", kMainLayer);
    PlaceAsset("RoomPanel", kDialogLayer);
    MsgBoxPanel::Install();
    CollectPanels();
}

void LobbyScene::InitMediator() {
    SampleScene::InitMediator();
    LobbyLogicMediator& mediator = *LobbyLogicMediator::GetInstance();
    ReportStrayPanels(HandOverPanels(mediator.lobbyPanel, mediator.roomPanel));
}

void LobbyScene::InitFinal() {
    GameProfiles::LoadResourceConfig();
    ShopProfiles::LoadResourceConfig();
    SampleScene::InitFinal();
}

} // namespace billiards::samples
