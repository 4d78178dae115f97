/*
 * Runs the script-start demo through the loader's callbacks. The data and the dispatch are set up
 * first, then the loader works through two packs and calls CallBackLoadingBefor ahead of each,
 * which picks the cover to show. Progress reaches a bar only from the second pack on. At the end
 * the main panel is placed and given to the mediator, and the loading screen is hidden.
 */
#include "samples/demos/Demo_GameScene.h"

#include "engine/scene/Node.h"
#include "samples/demos/DemoLoadingPanels.h"
#include "samples/demos/DemoMainPanels.h"
#include "samples/demos/DemoMediators.h"
#include "shell/data/GDUtil.h"
#include "shell/host/AppBehaviorDefine.h"
#include "shell/panels/SplashPanel.h"
#include "shell/scene/ScreenFit.h"
#include "shell/scene/UIRoot.h"

#include <utility>

namespace billiards::samples {

void Demo_GameScene::InitBefore() {
    InitScreenOrientation(true, true, ScreenFit::kWidestLongSide);
    // InitSharedData takes the language from the parameters created here, so the two calls cannot
    // change places.
    GDUtil::init<Demo_PlayerNode, Demo_TableItem, Demo_GlobalParams>();
    InitSharedData();
    InitHttpMsgForwardCenter();
}

void Demo_GameScene::InitHttpMsgForwardCenter() {
    StartLobbyServiceDispatch(Demo_GameLogicMediator::GetInstance());
    RecordState(AppBehaviorDefine::V_COMM_PRE_SCENE_SHOW, "");
}

std::optional<SceneInitInfo> Demo_GameScene::GetSceneInitInfo() {
    // The packs are requested as downloads on every visit, with no flag as in the alone-scene
    // demos.
    return DescribeDemo({kCommonPack, kGamesPack}, "", true);
}

void Demo_GameScene::CallBackLoadingBefor() {
    DemoScene::CallBackLoadingBefor();
    if (m_iCurAssetLoadNum == 0) {
        ShowSplash();
        return;
    }
    // The static flag is exchanged, so a second run in the same process does not report the
    // showing again.
    if (std::exchange(m_bSendBehaviorLog_270, false))
        RecordState(AppBehaviorDefine::V_COMM_GAME_SHOW, "");
    // The splash sits on the same top layer as the loading screen, so it is told to go before that
    // one is placed. There may be none by now.
    if (const auto splash = SplashPanel::GetInstance())
        splash->RemoveSplash();
    ShowLoadingScreen();
}

Vector2 Demo_GameScene::CoverSize() const {
    constexpr Vector2 kLying{1600, 720};
    // Landscape gives 1600 by 720, and portrait swaps the two to 720 by 1600.
    return IsGameLandspace() ? kLying : Vector2{kLying.y, kLying.x};
}

void Demo_GameScene::ShowSplash() const {
    constexpr float kLeastSplashSeconds = 1;
    const auto splash = UIRoot::Place(SplashPanel::kTemplate, UIRoot::kTopLayer)->GetComponent<SplashPanel>();
    splash->ShowSplash(m_iCurScreenOrientation, static_cast<int>(CoverSize().x), static_cast<int>(CoverSize().y));
    splash->SetMinShowTime(kLeastSplashSeconds);
}

void Demo_GameScene::ShowLoadingScreen() const {
    const Handle<Node> node = UIRoot::Place("Prefabs/Demo_LoadingPannel", UIRoot::kTopLayer);
    node->SetName("loading");
    node->Find("ImgBg")->SetSize(CoverSize());
    node->AddComponent<Demo_LoadingPannel>()->Show();
}

void Demo_GameScene::CallBackLoadingProcess(int iType, float process) {
    // Worked out even when no bar is there to show it, because the call also notes that the pack
    // has a zip, on which its later shares depend.
    const float share = ShareOfPack(iType, process);
    if (m_iCurAssetLoadNum > 0 && Demo_LoadingPannel::Instance)
        Demo_LoadingPannel::Instance->SetProcess(share);
}

void Demo_GameScene::InitMediator() {
    DemoScene::InitMediator();
    const Handle<Node> node = UIRoot::Place("Prefabs/Demo_MainPannel", "UI Canvas/0");
    node->SetName("mainPannel");
    // The component is looked up and not added, so the prefab has to carry it.
    Demo_GameLogicMediator::GetInstance()->m_mainPannel = node->GetComponent<Demo_MainPannel>();
}

void Demo_GameScene::InitFinal() {
    if (Demo_LoadingPannel::Instance)
        Demo_LoadingPannel::Instance->Hide(true);
    RecordState(AppBehaviorDefine::V_COMM_GAME_LOAD_OK, "");
}

} // namespace billiards::samples
