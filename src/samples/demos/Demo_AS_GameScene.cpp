/*
 * Runs both alone-scene demos from one flow, with their differences held in a Variant that each
 * constructor fills. The set-up hooks the log, prepares the data and the dispatch, and puts up a
 * loading layer, whose bar then follows the packs. When they are in, the main panel is placed and
 * handed to the mediator, and the loading layer is hidden. A flag for each class outlives its
 * scenes and decides whether packs are downloaded and whether the showing and the finished load
 * are recorded.
 */
#include "samples/demos/Demo_AS_GameScene.h"

#include "engine/scene/Node.h"
#include "foundation/scene/TransformUtil.h"
#include "lobby/scene/BLD_BaseScene.h"
#include "resources/packs/AssetUtil.h"
#include "samples/demos/DemoLoadingPanels.h"
#include "samples/demos/DemoMainPanels.h"
#include "samples/demos/DemoMediators.h"
#include "shell/data/GDUtil.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/host/AppBehaviorDefine.h"
#include "shell/scene/AssetGroup.h"
#include "shell/scene/ScreenFit.h"
#include "shell/scene/UIRoot.h"

#include <fmt/format.h>
#include <string_view>
#include <utility>

namespace billiards::samples {
namespace {

// The group's asset stays untouched as a template, since it is the clone that goes under the
// layer.
Handle<Node> PlaceCopyOf(int group, const char* asset, std::string_view layerPath) {
    Handle<Node> node = AssetUtil::GetNode(group, asset)->Clone();
    TransformUtil::setChildParent(UIRoot::Find(layerPath), node);
    return node;
}

} // namespace

// isFirstLoad is bound to the static flag of this class, so clearing it through the Variant lasts
// beyond this instance. barEnds goes with packs by index: the third pack moves the bar from 0.7 to
// 1.
Demo_AS_GameScene_A::Demo_AS_GameScene_A()
    : Demo_AS_GameScene(
          {.tag = "demo_a",
           .loadErrorPrefix = "da_",
           .packs = {kCommonPack, kGamesPack, {"Demo_AB_SceneA", "scene_a_main", "demo/scene_a_main.zip"}},
           .barEnds = {0.4f, 0.7f, 1},
           .mainPanel = "demo_main_a",
           .mainPanelGroup = AssetGroup::kScene,
           .isFirstLoad = m_bFirstLoadOK}) {}

// This demo lists no pack of its own, and its panel comes from the preloaded group, which
// ReleaseAssets leaves alone.
Demo_AS_GameScene_B::Demo_AS_GameScene_B()
    : Demo_AS_GameScene({.tag = "demo_b",
                         .loadErrorPrefix = "db_",
                         .packs = {kCommonPack, kGamesPack},
                         .barEnds = {0.4f, 1},
                         .mainPanel = "demo_main_b",
                         .mainPanelGroup = AssetGroup::kPreloaded,
                         .isFirstLoad = m_bFirstLoadOK}) {}

void Demo_AS_GameScene::InitInfo() {
    // Hooked ahead of the base's set-up, so that an exception in it is reported too. The lambda
    // holds this, which is why Destory drops the hook.
    m_logHook = Log::AddHook([this](const LogEntry& entry) { QuitOnException(entry); });
    DemoScene::InitInfo();
}

void Demo_AS_GameScene::InitBefore() {
    // This must come first, because InitSharedData reads the language from the global parameters.
    GDUtil::init<Demo_AS_PlayerNode, Demo_AS_TableItem, Demo_AS_GlobalParams>();
    InitSharedData();
    InitHttpMsgForwardCenter();
    InitScreenOrientation(true, false, 0);
    AdaptUI_Default();
    AddBlackMask_OutSafeArea(ScreenFit::kWidestLongSide);
    AddLoadingLayer();
}

void Demo_AS_GameScene::InitHttpMsgForwardCenter() {
    StartLobbyServiceDispatch(Demo_AS_GameLogicMediator::GetInstance());
    if (m_variant.isFirstLoad)
        RecordState(AppBehaviorDefine::V_COMM_GAME_SHOW, m_variant.tag);
}

void Demo_AS_GameScene::AddLoadingLayer() {
    PlaceCopyOf(AssetGroup::kPreloaded, "demo_pref_loading_layer", "UI Canvas/90")
        ->AddComponent<Demo_AS_LoadingPannel>()
        ->Show();
}

std::optional<SceneInitInfo> Demo_AS_GameScene::GetSceneInitInfo() {
    // The flag is cleared only in InitFinal, so a visit that never got that far is followed by
    // another download.
    return DescribeDemo(m_variant.packs, m_variant.tag, m_variant.isFirstLoad);
}

void Demo_AS_GameScene::CallBackLoadingProcess(int iType, float process) {
    const std::vector<float>& ends = m_variant.barEnds;
    const int pack = m_iCurAssetLoadNum;
    float shown = ShareOfPack(iType, process);
    // Maps the pack's share onto its stretch of the bar: in demo A, pack 1 half done gives
    // Lerp(0.4, 0.7, 0.5) = 0.55. A pack without an entry in barEnds shows its plain share.
    if (pack < std::ssize(ends))
        shown = Lerp(pack > 0 ? ends[pack - 1] : 0, ends[pack], shown);
    if (Demo_AS_LoadingPannel::Instance)
        Demo_AS_LoadingPannel::Instance->SetProcess(shown);
}

void Demo_AS_GameScene::InitMediator() {
    DemoScene::InitMediator();
    const Handle<Node> node = PlaceCopyOf(m_variant.mainPanelGroup, m_variant.mainPanel, "UI Canvas/0");
    node->SetName("mainPannel");
    const auto panel = node->GetComponent<Demo_AS_MainPannel>();
    panel->SetIsGameLandspace(IsGameLandspace());
    // The mediator is a singleton but the panel belongs to this scene, so Destory ends the
    // instance along with it.
    Demo_AS_GameLogicMediator::GetInstance()->m_mainPannel = panel;
}

void Demo_AS_GameScene::InitFinal() {
    if (Demo_AS_LoadingPannel::Instance)
        Demo_AS_LoadingPannel::Instance->Hide(true);
    // From here on QuitOnException reports a running game and no longer a failed load.
    m_bLoadingOk = true;
    // Reads and clears the flag in one step, so the finished load is recorded once for each demo
    // in a process.
    if (std::exchange(m_variant.isFirstLoad, false))
        RecordState(AppBehaviorDefine::V_COMM_GAME_LOAD_OK, m_variant.tag);
}

void Demo_AS_GameScene::ReleaseAssets() {
    AssetUtil::DestroyAsset(AssetGroup::kScene);
}

void Demo_AS_GameScene::Destory() {
    Demo_AS_GameLogicMediator::DestoryInstance();
    m_logHook.reset();
}

void Demo_AS_GameScene::QuitOnException(const LogEntry& entry) const {
    if (entry.type != LogType::Exception)
        return;
    const std::string text = m_bLoadingOk ? "Unknown Error!\n[Err B1]" : BLD_BaseScene::LoadErrorText('B', 2);
    // The report starts with the tag and the phase: "[demo_a_2]" while demo A loads, "[demo_a_1]"
    // once it has loaded.
    DemoMediator::QuitWithPlayerFigures(
        AppBackCocosManager::CreateErrorMsgOnlyData(text),
        fmt::format("[{}_{}]{}\n{}", m_variant.tag, m_bLoadingOk ? 1 : 2, entry.message, entry.stackTrace));
}

} // namespace billiards::samples
