/*
 * Takes the lobby from its loading to its first display and hands the finished panels to
 * BLD_LogicMediator. InitBefore attaches the mediator to the lobby's dispatch while its panel
 * handles are still empty; InitMediator fills them once the packs are in and then calls ShowLobby.
 * The static first-start flag and game id outlive the scene, so a second lobby in the same process
 * behaves differently from the first. m_bLoadingOk belongs to one scene and decides how an
 * exception is worded for the host.
 */
#include "lobby/scene/BLD_GameScene.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "lobby/BLD_Define.h"
#include "lobby/kit/BLD_RuleLayer.h"
#include "lobby/kit/BLD_SetLayer.h"
#include "lobby/panels/BLD_LobbyLayer.h"
#include "lobby/panels/BLD_LobbyPlayerInfo.h"
#include "lobby/panels/BLD_LobbyText.h"
#include "lobby/panels/BLD_RoomListLayer.h"
#include "lobby/player/BLD_PlayerNode.h"
#include "lobby/scene/BLD_LogicMediator.h"
#include "lobby/table/AG_GlobalParams.h"
#include "resources/packs/AssetUtil.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/host/AppBehaviorDefine.h"
#include "shell/host/PlatformAPI.h"
#include "shell/scene/ScreenFit.h"
#include "shell/sound/SoundFactory.h"

#include <fmt/core.h>

namespace billiards {
namespace {

constexpr const char* kHostCallback = "CallBackKinetMessage";
constexpr const char* kLobbyLoadedKey = "bld_lobby_first_load_ok";
constexpr const char* kLobbyPackList = "BLD_AB_Path_Lobby";
constexpr const char* kLobbyPanelLayer = "UI Canvas/0";

} // namespace

void BLD_GameScene::Describe(Fields& fields) {
    // InitInfo gives the host this same name, so both uses must keep sharing the one constant. The
    // text passes through WithoutUserToken before it is logged.
    fields.AddMethod(kHostCallback,
                     [](const std::string& text) { Log::Info("CallBackKinetEvent res:{}", WithoutUserToken(text)); });
}

void BLD_GameScene::InitInfo() {
    PlatformAPI::SetCallBack(GetNode().Name(), kHostCallback);
    InitSounds();
    // The hook captures this, so it must not outlive the scene; Destory resets it.
    m_exceptionHook = Log::AddHook([this](const LogEntry& entry) { QuitOnException(entry); });
    InitDisplay();
}

void BLD_GameScene::InitBefore() {
    GDUtil::init<BLD_PlayerNode, FactoryTableItem, AG_GlobalParams>();
    InitSharedData();
    // Below 1 counts as not set. The value is static, so a later lobby keeps the first id even if
    // the login data then names another game.
    if (m_iEnterGameID < 1)
        m_iEnterGameID = GlobeData::GetInstance().m_pKinetUserLoginData.iGameID;

    const auto dispatch = AddLobbyServiceDispatch();
    dispatch->AddMediator(&BLD_LogicMediator::GetInstance());
    dispatch->StartAction(true);
    // The flag stays true until InitStart, so a first load that failed is recorded again at the
    // next try.
    if (m_bFirstStart)
        RecordState(AppBehaviorDefine::V_COMM_GAME_SHOW, m_iEnterGameID, BLD_Define::BHV_TEMP_C_LOBBY);

    AdaptUI_Default();
    AddBlackMask_OutSafeArea(ScreenFit::kWidestLongSide);
    // The key is the preference that InitStart sets to 1 after a successful load.
    AddLoadingLayer(ShowType::ST_LOBBY, kLobbyLoadedKey);
}

std::optional<SceneInitInfo> BLD_GameScene::GetSceneInitInfo() {
    static constexpr PackEntry kPacks[] = {
        {kLobbyPackList, "billiards_lobby_loading_sound", 0.05f, "billiards/billiards_lobby_loading_sound.zip"},
        {"AssetBundlesPath", "common", 0.15f, "common.zip"},
        {"A_Game_AB_Path", "a_game_comm", 0.25f, "a_game_comm.zip"},
        {kLobbyPackList, "billiards_common", 0.45f},
        {kLobbyPackList, "billiards_game_scene", 0.65f},
        {kLobbyPackList, "billiards_lobby", 1, "billiards/billiards_lobby.zip"},
    };
    // The UI root is part of the scene, and the dispatch that matters is the one of InitBefore.
    SceneInitInfo info;
    info.dispatcherInfo.m_type = DispathcerType::SINGLE;
    const Handle<Node> holder = Node::Create("wearseHouse");
    // InitStart clears the flag, so a load that breaks off before it leaves the next attempt on
    // PackSource::Download too.
    for (const PackEntry& pack : kPacks)
        AddPack(info, holder, pack, m_bFirstStart ? PackSource::Download : PackSource::Downloaded);
    return info;
}

void BLD_GameScene::StartLoadingMusic() {
    SoundFactory::GetInstance().PlayBackGroundMusic("sound_8ball_bgm2", true, 1);
    SoundFactory::GetInstance().SetBackGroundMusicVolume(1);
}

// Records a retry by the stage that it hit, during the first load only; later lobbies in the
// process retry without a record.
void BLD_GameScene::OnLoadRetry(int stage) {
    if (!m_bFirstStart)
        return;
    const char* tag = "bld[B9_1]";
    // The comparison takes in kFetching and all stages below it. A stage above it that is not
    // kExtractingZip keeps the tag bld[B9_1].
    if (stage <= LoadStage::kFetching)
        tag = "bld[B5_1]";
    else if (stage == LoadStage::kExtractingZip)
        tag = "bld[B6_1]";
    RecordState(AppBehaviorDefine::V_COMM_GAME_LOAD_ERROR, m_iEnterGameID, tag);
}

// The host gets two strings: the worded error for the number, and the detail behind a [bld] tag.
void BLD_GameScene::GiveUpLoading(int number, const std::string& detail) {
    AppBackCocosManager::QuitGame_ErrMsgOnly(LoadErrorText('B', number), "[bld]" + detail);
}

void BLD_GameScene::InitStart() {
    // The exchange reads the flag and clears it in one step, so success is recorded once per
    // process, and later lobbies load with PackSource::Downloaded.
    if (std::exchange(m_bFirstStart, false))
        RecordState(AppBehaviorDefine::V_COMM_GAME_LOAD_OK, m_iEnterGameID, BLD_Define::BHV_TEMP_C_LOBBY);
    SoundFactory::GetInstance().SetBackGroundMusicVolume(1);
    // From here on QuitOnException reports an error of the running lobby instead of a failed load.
    m_bLoadingOk = true;
    Preferences::SetInt(kLobbyLoadedKey, 1);
    Preferences::Save();
    // The base class's InitStart does not run here but as the callback given to the loading layer.
    // The lambda holds this, hence the WhileAlive around it.
    BLD_LoadingLayer::Instance->AssetLoadOK(WhileAlive(this, [this] { BaseScene::InitStart(); }));
}

void BLD_GameScene::InitAsset() {
    BaseScene::InitAsset();
    BLD_LobbyText::ReadText(false);
    InstallMsgBox();
}

void BLD_GameScene::InitMediator() {
    BaseScene::InitMediator();
    for (const char* atlas : {"bld_room_ui_res", "bld_spralt_shop", "8ball_CommPop_ui_res", "common_ui"})
        UISpriteAtlas::AddSpriteAtlas(atlas, AssetGroup::kScene);
    BLD_LoadingLayer::Instance->Hide();

    // The mediator reaches the panels only through these handles. They have to be set before
    // ShowLobby, which calls the main panel at once.
    BLD_LogicMediator& mediator = BLD_LogicMediator::GetInstance();
    PlaceAsset("bld_lobby_backdrop", kLobbyPanelLayer, "Backdrop");
    mediator.m_lobbyMainUI = PlacePanel<BLD_LobbyLayer>("bld_lobby_main_ui", kLobbyPanelLayer, "MainUI");
    mediator.m_roomListLayer = PlacePanel<BLD_RoomListLayer>("bld_room_ui", kLobbyPanelLayer, "RoomList");
    mediator.m_playerInfoLayer =
        PlacePanel<BLD_LobbyPlayerInfo>("bld_lobby_player_info", kLobbyPanelLayer, "PlayerInfo");
    mediator.m_setLayer = PlacePanel<BLD_SetLayer>("8ball_set_Layer", kLobbyPanelLayer, "SetLayer");
    // The rules are optional: without the asset the handle stays empty, and ShowRule then does
    // nothing.
    if (AssetUtil::GetNode(AssetGroup::kScene, "8ball_Rule_Layer"))
        mediator.m_ruleLayer = PlacePanel<BLD_RuleLayer>("8ball_Rule_Layer", kLobbyPanelLayer, "RuleLayer");
    mediator.ShowLobby();
}

void BLD_GameScene::Destory() {
    // The panel handles go with the instance. The next lobby gets a new mediator, whose
    // BDirectEnterRoom starts again from s_bDirectEnterFromHost.
    BLD_LogicMediator::DestoryInstance();
    m_exceptionHook.reset();
}

void BLD_GameScene::QuitOnException(const LogEntry& entry) const {
    // The hook also passes on ordinary log entries, which must not end the game.
    if (entry.type != LogType::Exception)
        return;
    KinetBackCocosDataDef record =
        AppBackCocosManager::CreateErrorMsgOnlyData(m_bLoadingOk ? "Unknown Error!\n[Err B1]" : LoadErrorText('B', 2));
    AppBackCocosManager::SyncBaseUserBackData(record, GDUtil::myPlay());
    // After loading, a message "x" with the trace "t" gives "[bld_1]x", a line break and "t";
    // before that the tag is [bld_2]. The player's data is synchronised into the record first, as
    // this call ends the game.
    AppBackCocosManager::QuitGameWithData(
        record, fmt::format("{}{}\n{}", m_bLoadingOk ? "[bld_1]" : "[bld_2]", entry.message, entry.stackTrace));
}

} // namespace billiards
