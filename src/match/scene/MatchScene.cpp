/*
 * Carries a match from the creation of its scene to the return to the lobby. InitBefore prepares
 * data, sender and screen, GetSceneInitInfo supplies the packs, transport, command and controller,
 * and InitStart hands over to CallBack_ShowLoadOK, which builds the assets and panels and then
 * starts the network, or shows the guide and leaves the network to CallBack_GuideEnd. Focus
 * changes and logged exceptions can arrive at any stage, so their handlers consult flags such as
 * m_bLoadingOk and m_bBeginConnectNet to see how far the scene has come.
 */
#include "match/scene/MatchScene.h"

#include "engine/app/AppSettings.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/PointerSystem.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "foundation/scene/TransformUtil.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/kit/BLD_SetLayer.h"
#include "lobby/table/AG_GameText.h"
#include "lobby/table/AG_SendMsg.h"
#include "match/controller/MatchGuide.h"
#include "match/controller/MatchMediator.h"
#include "match/panels/PanelParts.h"
#include "match/panels/controls/BallSideLayer.h"
#include "match/panels/controls/StickTouchLayer.h"
#include "match/scene/MatchLogicCommand.h"
#include "match/state/MatchPlayerNode.h"
#include "match/view3d/CameraController.h"
#include "match/view3d/QualityManage.h"
#include "match/view3d/Scene3D.h"
#include "physics/PhysicsManager.h"
#include "resources/msgbox/CMsgBox.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/attribution/TrakoraFactory.h"
#include "shell/config/AgentProfiles.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/host/AppBehaviorDefine.h"
#include "shell/scene/ScreenFit.h"
#include "shell/scene/UIRoot.h"
#include "shell/sound/SoundFactory.h"
#include "shell/text/GlobeText.h"

namespace billiards {
namespace {

constexpr float kMillimetresPerInch = 25.4f;
constexpr int kMatchFrameRate = 60;
// This is 16:9. Narrower screens get bars above and below in CheckScreen_Step1.
constexpr float kNarrowestAspect = 1.7777778f;
constexpr int kExceptionWhileLoading = 2;

void PlayMatchMusic() {
    SoundFactory::GetInstance().PlayBackGroundMusic("sound_8ball_BGM", true, 1);
    SoundFactory::GetInstance().SetBackGroundMusicVolume(1);
}

void StopAllSound() {
    SoundFactory::GetInstance().StopAllEffectSound();
    SoundFactory::GetInstance().StopBackGroundMusic();
}

} // namespace

void MatchScene::OnCreate() {
    // Installed first, so that an exception logged during the rest of the set-up also leads back
    // to the lobby.
    m_exceptionHook = Log::AddHook([this](const LogEntry& entry) { HandleEngineLog(entry); });
    Log::Info("Awake Screen.width:{}  Screen.height:{}", Screen::Width(), Screen::Height());
    Instance = this;
    // One millimetre in whole pixels: 320 dpi gives 12.6, cut to 12. The lower bound of 1 covers a
    // screen that reports a dpi of 0.
    PointerSystem::Get().SetDragThreshold(std::max(1.0f, std::trunc(Screen::Dpi() / kMillimetresPerInch)));
    AppSettings::Current().targetFrameRate = kMatchFrameRate;
    AddQualityManage();
    InitInfo();
}

void MatchScene::InitInfo() {
    InitDisplay();
    TrakoraFactory::GetInstance().Init(AgentProfiles::IsTest());
}

void MatchScene::InitBefore() {
    // Comes first because it makes the game's sender, on which AimAtEnterServer sets the key a few
    // lines below.
    InitGameData();
    InitSharedData();
    AimAtEnterServer();
    m_iGameID = GlobeData::GetInstance().m_pKinetUserLoginData.iGameID;
    AG_GameText::ClearText();
    if (AgentProfiles::IsTest())
        BaseGameSendMsg::ResetGameStrVersion(m_traits.testVersion);
    BaseGameSendMsg::ResetGameSelfVersion(m_traits.newGameVersion);
    InitSounds();

    // The command is added before the dispatch starts, so a listener is in place for the first
    // reply.
    const auto lobbyService = AddLobbyServiceDispatch();
    lobbyService->AddCommand(NewMediator<MatchHttpLogicCommand>());
    lobbyService->StartAction(false);
    // The flag is only read here. InitStart clears it once loading has succeeded, so a later match
    // in the same process records neither event.
    if (m_firstStart)
        RecordState(AppBehaviorDefine::V_COMM_GAME_SHOW, m_iGameID, m_traits.statisticsTag);

    CheckScreen_Step1();
    if (m_traits.adaptsCanvases)
        AdaptUI_Default();
    AddBlackMask_OutSafeArea(ScreenFit::kWidestLongSide);
    AddLoadingLayer(m_traits.showType, m_traits.loadedKey);
}

// The server choice and the sender's default key are set together, both on entry and in
// ChangeServer, so that messages go out under the key of the current server.
void MatchScene::AimAtEnterServer() {
    UseEnterServer();
    AG_SendMsg::GetInstance()->SetDefaultSendMsgKey(GDUtil::globalParams()->m_strMainKey);
}

// Compares the size every frame, so a rotated or resized window is noticed without an event, while
// the viewport is recomputed only on a change.
void MatchScene::OnFrame() {
    if (m_checkedScreen != Screen::Size())
        CheckScreen_Step1();
}

void MatchScene::CheckScreen_Step1() {
    m_checkedScreen = Screen::Size();
    // The share of the height that is used. At 1024 x 768 the aspect of 1.333 over 1.778 gives
    // 0.75, so the viewport starts at 0.125 and is 0.75 high. At 2400 x 1080 the quotient is 1.25,
    // capped to 1, and the whole screen is used.
    const float usage = std::min(1.0f, m_checkedScreen.x / m_checkedScreen.y / kNarrowestAspect);
    UIRoot::Find()->Find<Camera>("UI Camera")->SetViewport({0, (1 - usage) / 2, 1, usage});
    CameraController::Instance()->AdaptScreen(usage < 1, usage);
}

std::optional<SceneInitInfo> MatchScene::GetSceneInitInfo() {
    SceneInitInfo info;
    AddPacks(info, Node::Create("wearseHouse"));
    info.dispatcherInfo = GameServerTransport();
    // The controller exists only from here on, which is why SimulateBackForceGround checks for it
    // before quitting through it.
    m_controller = CreateController();
    info.m_lisGameLogicCommand.push_back(GetNode().AddComponent<MatchLogicCommand>());
    info.m_lisGameLogicMediator.push_back(m_controller);
    return info;
}

void MatchScene::StartLoadingMusic() {
    PlayMatchMusic();
}

// Only the first start of the process is recorded. The tag names the stage that failed, and for
// fetching also the is_skip_zip preference: with game ID 33 and a preference of 1 the record reads
// "33[G7_1]".
void MatchScene::OnLoadRetry(int stage) {
    if (!m_firstStart)
        return;
    std::string tag = "[G9_1]";
    if (stage <= kLoaderError)
        tag = "[G5_1]";
    else if (stage == LoadStage::kFetching)
        tag = fmt::format("[G7_{}]", Preferences::GetInt("is_skip_zip"));
    else if (stage == LoadStage::kExtractingZip)
        tag = "[G6_1]";
    RecordState(AppBehaviorDefine::V_COMM_GAME_LOAD_ERROR, m_iGameID, fmt::format("{}{}", m_iGameID, tag));
}

void MatchScene::GiveUpLoading(int number, const std::string& detail) {
    BackLobbyWithError(LoadErrorText('G', number), detail, {});
}

void MatchScene::InitStart() {
    SoundFactory::GetInstance().SetBackGroundMusicVolume(1);
    if (std::exchange(m_firstStart, false))
        RecordState(AppBehaviorDefine::V_COMM_GAME_LOAD_OK, m_iGameID, m_traits.statisticsTag);
    // Loading ends in a callback and not in this call. The callback captures this, so it is bound
    // to the life of the scene.
    BLD_LoadingLayer::Instance->AssetLoadOK(WhileAlive(this, [this] { CallBack_ShowLoadOK(); }));
}

void MatchScene::CallBack_ShowLoadOK() {
    // From here on HandleEngineLog reports an exception as an unknown error and no longer as a
    // loading error.
    m_bLoadingOk = true;
    Preferences::SetInt(m_traits.loadedKey, 1);
    Preferences::Save();
    InitAsset();
    InitMediator();
    InitCommand();
    // With the guide showing, the network stays unstarted and the loading layer is closed by hand;
    // CallBack_GuideEnd later makes up for the two calls of the other branch.
    if (MatchGuide::IsShowingGuide()) {
        BLD_LoadingLayer::Instance->Close();
        MatchGuide::Instance->Show();
    } else {
        InitMsgForwardCenter();
        CallBackLoadingFinal();
    }
}

void MatchScene::CallBack_GuideEnd() {
    CallBackLoadingFinal();
    InitMsgForwardCenter();
}

void MatchScene::CallBackLoadingFinal() {
    CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::loading), MsgBoxType::MESSAGE_TIP_ANI);
}

void MatchScene::InitAsset() {
    // Fills the texts again that InitBefore cleared.
    AG_GameText::ReadText(true);
    ApplyCameraAndQuality();
    InstallMsgBox();
}

void MatchScene::ApplyCameraAndQuality() {
    QualityManage::Instance()->ApplyQualityWithAssets();
    CameraController::Instance()->ApplyCamera();
}

void MatchScene::InitMediator() {
    BaseScene::InitMediator();
    for (const char* atlas : {"common_ui", "A_Game_FaceAniIcon_ui_res", "8ball_CommPop_ui_res"})
        UISpriteAtlas::AddSpriteAtlas(atlas, AssetGroup::kScene);
    // Set before PlacePanels, so a game's panels can rely on the controller's camera and 3D scene.
    // The physics gets the controller last, when its panels are in place.
    m_controller->m_cameraController = CameraController::Instance();
    m_controller->m_3DScene = Scene3D::Instance();
    PlacePanels(*m_controller);
    Scene3D::Instance()->InitMediator();
    PhysicsManager::Instance()->InitMediator(m_controller);
    PlaceTestOverlay();
}

void MatchScene::PlaceTestOverlay() const {
    // The overlay belongs to the developer tools, so it is known here only by name.
    if (AgentProfiles::IsTest() && Registry::Global().FindComponent("TestScript"))
        UIRoot::Place(m_traits.testOverlay, MatchLayers::kTestTools.canvas);
}

void MatchScene::PlaceSharedPanels(MatchMediator& controller) {
    // The touch panel is already part of the scene's UI and only gets its component, whereas the
    // two panels below are placed from assets.
    controller.m_stickTouchLayer =
        UIRoot::Find(MatchLayers::kHud.canvas)->Find("StickTouchPanel")->GetOrAddComponent<StickTouchLayer>();
    controller.m_setLayer = PlaceSorted<BLD_SetLayer>("8ball_set_Layer", MatchLayers::kDialogs, "Set_Layer");
    controller.m_ballSideLayer =
        PlaceSorted<BallSideLayer>("8ball_SetBallSide_Layer", MatchLayers::kScreens, "BallSide_Layer");
}

Handle<Node> MatchScene::SortInto(Handle<Node> panel, PanelLayer layer) {
    // The canvas has to be there before the orders are adjusted. With a canvas of order 50, a
    // panel in kScreens (50) shares it, while one in kDialogs (65) gets its own.
    if (UIRoot::Find(layer.canvas)->GetComponent<Canvas>()->GetSortingOrder() != layer.order)
        panel->GetOrAddComponent<Canvas>();
    CommonMethod::AjustOrder(panel, layer.order);
    return panel;
}

Handle<Node> MatchScene::NewLayerNode(const std::string& name, std::string_view layerPath) {
    const Handle<Node> layer = UIRoot::Find(layerPath);
    Handle<Node> node = Node::Create(name, layer);
    // The new node takes over the parent's layer number, since the UI camera draws only that of
    // the UI, and its anchors, so that it is fitted to the screen in the same way.
    node->SetLayer(layer->Layer());
    node->SetAnchors(layer->GetAnchors());
    return node;
}

// The new target is chosen first, then the old dispatch is destroyed, and only then is the
// connection built from the replaced transport. The scene's commands and controller stay as they
// are.
void MatchScene::ChangeServer() {
    AimAtEnterServer();
    m_defaultMsgDispatch->Destroy();
    m_sceneInitInfo.dispatcherInfo = GameServerTransport();
    InitMsgForwardCenter();
}

void MatchScene::SimulateBackForceGround(bool bFocus) {
    // Stores the new state and returns if it is the old one, so a repeated event neither restarts
    // the music nor overwrites the time of leaving.
    if (std::exchange(m_bHaveFocus, bFocus) == bFocus)
        return;
    if (!bFocus) {
        StopAllSound();
        m_fEnterBackGroundTime = Clock::RealTime();
        if (m_bBeginConnectNet)
            m_controller->CallBack_OnBackGround();
        return;
    }
    const double away = Clock::RealTime() - m_fEnterBackGroundTime;
    // An absence of exactly the limit still resumes the match; a longer one ends in the login,
    // through the controller if there is one.
    if (away > m_iBackGroundMaxTime) {
        if (m_controller)
            m_controller->QuitGameToLogin();
        else
            AppBackCocosManager::QuitGame_ToLogin();
        return;
    }
    // Losing focus stopped the music along with the effects, so it has to be started afresh. The
    // controller then learns how long the player was away.
    PlayMatchMusic();
    if (m_bBeginConnectNet)
        m_controller->CallBack_OnForeGround(static_cast<float>(away));
}

void MatchScene::HandleEngineLog(const LogEntry& entry) {
    if (entry.type != LogType::Exception)
        return;
    const std::string report = entry.message + "\n" + entry.stackTrace;
    BackLobbyWithError(m_bLoadingOk ? "Unknown Error!\n[Err G1]" : LoadErrorText('G', kExceptionWhileLoading), report,
                       ExtraErrorInfo(report));
}

void MatchScene::BackLobbyWithError(std::string strErrMsg, const std::string& strException, std::string streExInfo) {
    // The first error is the cause; what it breaks on the way out is not.
    if (std::exchange(m_isLeavingWithError, true))
        return;
    const std::string exception = fmt::format("[{}]{}", m_iGameID, strException);
    const Handle<MatchPlayerNode> player = GDUtil::MyPlay<MatchPlayerNode>();
    // The way through the lobby needs the player node to carry the error and the loading layer to
    // make the switch. An early exception can come before either exists, and then the game quits
    // with the message alone.
    if (!player || !BLD_LoadingLayer::Instance) {
        AppBackCocosManager::QuitGame_ErrMsgOnly(std::move(strErrMsg), exception);
        return;
    }
    *player->m_dataBackLobby = {AppBackCocosManager::CreateErrorMsgOnlyData(std::move(strErrMsg)), exception,
                                std::move(streExInfo)};
    BackToLobby();
}

// Needs a living loading layer; BackLobbyWithError checks for it before calling.
void MatchScene::BackToLobby() {
    CMsgBox::ShareMsgBox().CloseDialog();
    BLD_LoadingLayer::Instance->ShowWhenChangeScene(ShowType::ST_LOBBY);
}

void MatchScene::Destory() {
    AG_SendMsg::DestoryInstance();
    StopAllSound();
    // The hook's function captures this, so it must not outlive the scene.
    m_exceptionHook.reset();
}

} // namespace billiards
