/*
 * Sets up the landscape sample so that its game server runs inside the process: the usual
 * transport is switched to SINGLE and given HG_GameLogic as its virtual server. The loading
 * callbacks place one HG_LoadingPanel, then reach it through its static handle to move the bar and
 * at last to hide it. InitAsset collects the panels, and InitMediator hands them to the mediator.
 */
#include "samples/hgame/HG_GameScene.h"

#include "samples/common/SampleKit.h"
#include "samples/hgame/HG_GameLogic.h"
#include "samples/hgame/HG_GameLogicCommand.h"
#include "samples/hgame/HG_GameLogicMediator.h"
#include "samples/hgame/HG_Panels.h"
#include "samples/hgame/HG_PlayerNode.h"
#include "shell/attribution/TrakoraFactory.h"
#include "shell/config/AgentProfiles.h"
#include "shell/data/AppInfo.h"
#include "shell/data/GDUtil.h"
#include "shell/panels/MsgBoxPanel.h"
#include "shell/scene/AssetGroup.h"
#include "shell/scene/UIRoot.h"

namespace billiards::samples {

void HG_GameScene::InitInfo() {
    AppInfo::SetDesignInfo();
    TrakoraFactory::GetInstance().Init(AgentProfiles::IsTest());
}

void HG_GameScene::InitBefore() {
    GDUtil::init<HG_PlayerNode, HG_TableItem, HG_GlobalParams>();
    UseConfiguredLobbyService();
    UseEnterServer();
}

std::optional<SceneInitInfo> HG_GameScene::GetSceneInitInfo() {
    SceneInitInfo info = DescribeUI(AssetGroup::kScene);
    AddListedPacks(info, {"AssetBundlesPath", "HG_AssetBundlesPath"}, {"common", "hg_game"});
    info.dispatcherInfo = GameServerTransport();
    // Must follow the assignment above, which would overwrite the type and the virtual server.
    info.dispatcherInfo.m_type = DispathcerType::SINGLE;
    info.dispatcherInfo.m_virtualServer = GetNode().AddComponent<HG_GameLogic>();
    info.m_lisGameLogicCommand = {GetNode().AddComponent<HG_GameLogicCommand>()};
    info.m_lisGameLogicMediator = {HG_GameLogicMediator::GetInstance()};
    return info;
}

void HG_GameScene::CallBackLoadingBefor() {
    // The template has to carry an HG_LoadingPanel, as the result is used without a test. A
    // progress of 0 shows as 1%.
    UIRoot::Place(HG_LoadingPanel::kTemplate, kLoadingLayer)->GetComponent<HG_LoadingPanel>()->SetProcess(0);
}

void HG_GameScene::CallBackLoadingProcess(int /*iType*/, float process) {
    // The handle is empty until a loading panel has been created; progress without one is dropped.
    if (const auto panel = HG_LoadingPanel::GetInstance())
        panel->SetProcess(process);
}

void HG_GameScene::CallBackLoadingFinal() {
    if (const auto panel = HG_LoadingPanel::GetInstance())
        panel->ShowUI(false);
}

void HG_GameScene::InitAsset() {
    TryPlaceAsset("HG_GamePanel", kMainLayer);
    // Passes this sample's own template, whose panel class moves a confirm button that stands
    // alone.
    MsgBoxPanel::Install(HG_MsgBoxPanel::kTemplate);
    CollectPanels();
}

void HG_GameScene::InitMediator() {
    SampleScene::InitMediator();
    ReportStrayPanels(HandOverPanels(HG_GameLogicMediator::GetInstance()->gamePanel));
}

} // namespace billiards::samples
