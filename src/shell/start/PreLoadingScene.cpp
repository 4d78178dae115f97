#include "shell/start/PreLoadingScene.h"

#include "engine/scene/World.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "resources/packs/AssetBundleManifestLoad.h"
#include "resources/packs/PVN_AssetLoadXmlMode.h"
#include "resources/packs/PVN_CommMethod.h"
#include "shell/attribution/TrakoraFactory.h"
#include "shell/config/AgentProfiles.h"
#include "shell/config/ServerProfiles.h"
#include "shell/data/AppInfo.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/host/AppBehaviorDefine.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "shell/panels/SplashPanel.h"
#include "shell/scene/ScreenFit.h"
#include "shell/scene/UIRoot.h"

#include <fmt/core.h>

namespace billiards {
namespace {

constexpr int kPreLoadStallSeconds = 8;
constexpr float kLeastSceneSeconds = 1.6f;
constexpr float kLeastSplashSeconds = 0.3f;
constexpr float kSwitchDelaySeconds = 0.1f;
constexpr float kSwitchWatchdogSeconds = 5;

void FillSceneData(const KinetUserLoginDataDef& login) {
    GDUtil::init<FactoryPlayerNode, FactoryTableItem, FactoryGlobalParams>();
    FactoryGlobalParams& params = *GDUtil::globalParams();
    params.SetGameInfo(ServerProfiles::GetHttpURL(), ServerProfiles::GetHttpURLBak());
    params.m_iLanguageType = login.iLaguageType;
    params.m_iCountryID = login.iCountryID;
    GDUtil::myPlay()->iUserID = login.iUserID;
    GDUtil::myPlay()->szUserToken = login.szUserToken;
}

void StartLobbyDispatch() {
    const FactoryGlobalParams& params = *GDUtil::globalParams();
    DispatcherInfo info = DispatcherInfo::ForLobbyService(params.m_strUrl, params.m_strBakUrl);
    info.m_dispatcherKey = PreLoadingScene::PLS_DISPATHCER;
    info.m_bUseDPlus = false;
    info.m_dicDPlusIP = ServerProfiles::GetDNSInfo();

    const Handle<Node> node = Node::Create("pre_load_Dispatch");
    node->KeepAcrossScenes();
    const auto dispatch = node->AddComponent<SimpleMsgDispatch>();
    dispatch->Init(std::move(info));
    dispatch->StartAction(false);
}

} // namespace

void PreLoadingScene::InitInfo() {
    SetLoadingStackTimeOut(kPreLoadStallSeconds);
    StartRoutine(CheckShowMinTime());
}

void PreLoadingScene::InitBefore() {
    const KinetUserLoginDataDef& login = GlobeData::GetInstance().m_pKinetUserLoginData;
    m_iGameID = login.iGameID;
    AppInfo::SetDesignInfo();
    TrakoraFactory::GetInstance().Init(AgentProfiles::IsTest());
    FillSceneData(login);
    StartLobbyDispatch();
    RecordState(AppBehaviorDefine::V_COMM_PRE_SCENE_SHOW);
    InitScreenOrientation(m_conf.screenDir == LANDSCAPE, true, ScreenFit::kWidestLongSide);
}

std::optional<SceneInitInfo> PreLoadingScene::GetSceneInitInfo() {
    const Handle<Node> holder = Node::Create("pre_load_wearseHouse");
    if (m_conf.holdLoadedRes)
        holder->KeepAcrossScenes();
    const auto mode = std::make_shared<PVN_AssetLoadXmlMode>();
    mode->Init(m_conf.xmlFiles, m_conf.sections);
    if (PVN_CommMethod::IsUseStreamingAsset())
        mode->SetStreamAssetMode();
    else
        mode->SetLocalFreeMode(GlobeData::GetInstance().m_pKinetUserLoginData.szAssetsPath);

    SceneInitInfo info{.m_bLoadAsset = true, .m_sUIAssetRootName = UIRoot::kName, .m_iUIAssetType = AssetGroup::kScene};
    info.m_lisResourceDataInfos.push_back(
        {mode, holder->AddComponent<AssetBundleManifestLoad>(), holder, AssetGroup::kPreloaded});
    info.dispatcherInfo.m_type = DispathcerType::SINGLE;
    return info;
}

void PreLoadingScene::CallBackLoadingBefor() {
    if (m_iCurAssetLoadNum != 0)
        return;
    const auto splash = UIRoot::Place(SplashPanel::kTemplate, UIRoot::kTopLayer)->GetComponent<SplashPanel>();
    splash->SetMinShowTime(kLeastSplashSeconds);
    if (m_conf.screenDir == LANDSCAPE)
        splash->ShowSplash(LANDSCAPE, ScreenFit::kWidestLongSide, ScreenFit::kShortSide);
    else
        splash->ShowSplash(PORTRAIT, ScreenFit::kShortSide, ScreenFit::kWidestLongSide);
}

void PreLoadingScene::CallBaclLoadingError(const std::string& error, int iType) {
    if (m_iLoadErrorCount++ > 0) {
        QuitAfterLoadError(error, iType);
        return;
    }
    // Stored, as the other scenes store it: the packs that come later are then fetched one by one from the start.
    if (iType >= LoadStage::kFetching && iType <= LoadStage::kExtractingZip)
        SkipRemainingZips(true);
    ReLoadAsset();
}

void PreLoadingScene::QuitAfterLoadError(const std::string& error, int stage) const {
    const auto quit = [this](std::string_view code, const std::string& report) {
        AppBackCocosManager::QuitGame_ErrMsgOnly(fmt::format("Terjadi kesalahan saat memuat data game![Err {}]", code),
                                                 fmt::format("[{}][{}]{}", code, m_iGameID, report));
    };
    if (stage <= LoadStage::kFetching)
        quit("P3", error);
    else if (stage == LoadStage::kExtractingZip)
        quit("P4", fmt::format("Pre Unzip[{}] too long time", m_iCurAssetLoadNum));
    else
        quit("P6", fmt::format("Pre loading too long time[type:{}][asset{}]", stage, m_iCurAssetLoadNum));
}

void PreLoadingScene::InitFinal() {
    IsLoadingEnd = true;
    RecordState(AppBehaviorDefine::V_COMM_PRE_SCENE_LOAD_OK);
    TrySwitchToDstScene();
}

void PreLoadingScene::ReleaseAssets() {
    if (!m_conf.holdLoadedRes)
        BaseScene::ReleaseAssets();
}

void PreLoadingScene::TrySwitchToDstScene() {
    if (IsSwithScene || !IsLoadingEnd || !IsAlreadyShowMinTime)
        return;
    IsSwithScene = true;
    if (!World::Current().HasScene(m_conf.sceneName)) {
        AppBackCocosManager::QuitGame_ErrMsgOnly("Gagal memulai permainan!\n[Err P1]");
        return;
    }
    RecordState(AppBehaviorDefine::V_COMM_PRE_SCENE_TRY_CHANGE_SCENE);
    StartRoutine(AsyncChangeScene());
}

Routine PreLoadingScene::CheckShowMinTime() {
    co_await Wait::RealSeconds(kLeastSceneSeconds);
    IsAlreadyShowMinTime = true;
    TrySwitchToDstScene();
}

Routine PreLoadingScene::AsyncChangeScene() {
    co_await Wait::NextFrame();
    co_await Wait::Seconds(kSwitchDelaySeconds);
    World::Current().LoadScene(m_conf.sceneName);
}

Routine PreLoadingScene::CheckSwitchSceneResult() {
    co_await Wait::Seconds(kSwitchWatchdogSeconds);
    AppBackCocosManager::QuitGame_ErrMsgOnly("Gagal memulai permainan!\n[Err P2]");
}

void PreLoadingScene::RecordState(int value) const {
    BaseHttpSendMsg::UseDispatcherKey(PLS_DISPATHCER);
    BaseScene::RecordState(value, m_iGameID, {});
}

} // namespace billiards
