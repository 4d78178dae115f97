#include "samples/login/LoginScene.h"

#include "foundation/util/Tools.h"
#include "samples/common/SampleKit.h"
#include "samples/login/LG_GlobalParams.h"
#include "samples/login/LG_PlayerNode.h"
#include "samples/login/LoginLogicCommand.h"
#include "samples/login/LoginLogicMediator.h"
#include "shell/attribution/TrakoraFactory.h"
#include "shell/config/AgentProfiles.h"
#include "shell/config/ServerProfiles.h"
#include "shell/data/AppInfo.h"
#include "shell/data/GDUtil.h"
#include "shell/panels/MsgBoxPanel.h"
#include "shell/scene/UIRoot.h"
#include "shell/text/GlobeText.h"

namespace billiards::samples {

void LoginScene::InitInfo() {
    AppInfo::SetDesignInfo();
    AgentProfiles::LoadResourceConfig();
    ServerProfiles::LoadResourceConfig();
    TrakoraFactory::GetInstance().Init(AgentProfiles::IsTest());
    Tools::SetSDResFolder(AgentProfiles::IsTest() ? "quillbrook_corvane_test" : "quillbrook_corvane");
}

void LoginScene::InitBefore() {
    GDUtil::init<LG_PlayerNode, LG_TableItem, LG_GlobalParams>();
    UseConfiguredLobbyService();
    GlobeText::ReadBaseText(GDUtil::globalParams()->m_iLanguageType);
}

std::optional<SceneInitInfo> LoginScene::GetSceneInitInfo() {
    constexpr int kLoginAssetGroup = 0;
    SceneInitInfo info = DescribeUI(kLoginAssetGroup);
    info.dispatcherInfo = LobbyServiceTransport();
    info.m_lisGameLogicCommand = {GetNode().AddComponent<LoginLogicCommand>()};
    info.m_lisGameLogicMediator = {LoginLogicMediator::GetInstance()};
    return info;
}

void LoginScene::InitAsset() {
    UIRoot::Place("Prefabs/LoginPanel", kMainLayer);
    UIRoot::Place("Prefabs/AccountPanel", kDialogLayer);
    MsgBoxPanel::Install();
    CollectPanels();
}

void LoginScene::InitMediator() {
    SampleScene::InitMediator();
    LoginLogicMediator& mediator = *LoginLogicMediator::GetInstance();
    HandOverPanels(mediator.loginPanel, mediator.accountPanel);
}

} // namespace billiards::samples
