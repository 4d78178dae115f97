/*
 * Sets up the sample game: it registers and loads the scene, chooses the data types and the
 * server, describes the main connection, and places the panels. GetSceneInitInfo turns
 * m_bAllSockConnect on, and InitOtherMsgForwardCenter reads that flag from m_sceneInitInfo to
 * decide whether the all-port connection is opened beside the main one. The side connections each
 * get a dispatch and a command of their own.
 */
#include "samples/game/GameScene.h"

#include "engine/packs/BuiltIn.h"
#include "engine/packs/SceneAsset.h"
#include "engine/scene/World.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "resources/screen/UIRootTools.h"
#include "samples/common/SampleKit.h"
#include "samples/game/GameCommands.h"
#include "samples/game/GameLogicMediator.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GameDefine.h"
#include "shell/data/GlobeData.h"
#include "shell/host/PlatformAPI.h"
#include "shell/panels/MsgBoxPanel.h"
#include "shell/scene/AssetGroup.h"
#include "shell/scene/ScreenFit.h"

namespace billiards::samples {

void GameScene::Load() {
    constexpr const char* kSceneName = "SampleGame";
    // The name has to be registered first, since LoadScene finds the scene by it.
    World::Current().AddScene(kSceneName, BuiltIn::Resolver().Require<SceneAsset>("Scenes/SampleGame")->Builder());
    World::Current().LoadScene(kSceneName);
}

void GameScene::InitInfo() {
    InitScreenOrientation(false, false, 0);
    UIRootTools::SetCanvasScaler(&GetNode(), ScreenFit::kShortSide, ScreenFit::kWidestLongSide);
}

void GameScene::InitBefore() {
    GDUtil::init<GM_PlayerNode, GM_TableItem, GM_GlobalParams>();
    UseConfiguredLobbyService();
    UseEnterServer();
    // Authentication goes by the host's game, and no host has named one: this chain logs in as public eight-ball.
    GlobeData::GetInstance().m_pKinetUserLoginData.iGameID = static_cast<int>(GameDefine::GameIdEnum::Billiards8BallGd);
}

std::optional<SceneInitInfo> GameScene::GetSceneInitInfo() {
    SceneInitInfo info = DescribeUI(AssetGroup::kScene);
    AddListedPacks(info, {"AssetBundlesPath"}, {"common", "game"});
    info.dispatcherInfo = GameServerTransport();
    info.m_bAllSockConnect = true;
    info.m_lisGameLogicCommand = {GetNode().AddComponent<GameLogicCommand>()};
    // This is the same instance whose gamePanel InitMediator fills, so the messages reach the
    // mediator that holds the panel.
    info.m_lisGameLogicMediator = {GameLogicMediator::GetInstance()};
    return info;
}

void GameScene::InitAsset() {
    PlaceAsset("GamePanel", kMainLayer);
    MsgBoxPanel::Install();
    // Comes last, so that the game panel and the message box are both in place when the panels are
    // collected.
    CollectPanels();
}

void GameScene::InitMediator() {
    SampleScene::InitMediator();
    ReportStrayPanels(HandOverPanels(GameLogicMediator::GetInstance()->gamePanel));
}

void GameScene::InitOtherMsgForwardCenter() {
    if (m_sceneInitInfo.m_bAllSockConnect) {
        const FactoryGlobalParams& params = *GDUtil::globalParams();
        // Starts as a copy of the main connection's transport and changes just the key and the two
        // ports. The key must be m_strAllKey, because GameOtherLogicCommand sends its
        // authentication and keep-alives under it.
        DispatcherInfo allPort = GameServerTransport();
        allPort.m_dispatcherKey = params.m_strAllKey;
        allPort.m_iPort = params.m_iAllPort;
        allPort.m_iIntranetPort = params.m_iIntranetAllPort;
        StartSideDispatch(std::move(allPort), NewMediator<GameOtherLogicCommand>());
    }
    // The lobby service is connected whether or not the all-port connection was opened.
    StartSideDispatch(LobbyServiceTransport(), NewMediator<GameHttpLogicCommand>());
}

void GameScene::StartSideDispatch(DispatcherInfo transport, Handle<IGameLogicCommand> command) {
    const auto dispatch = GetNode().AddComponent<SimpleMsgDispatch>();
    dispatch->Init(std::move(transport));
    // The command is added before the start, so that it is there for the first status the
    // connection reports.
    dispatch->AddCommand(std::move(command));
    dispatch->StartAction(false);
}

void GameScene::Destory() {
    // Asks for landscape again when the upright game is left; the platform call takes the value as
    // decimal text.
    PlatformAPI::SetScreenOrientation(std::to_string(kLandscape));
}

} // namespace billiards::samples
