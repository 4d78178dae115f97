/*
 * Takes a scene from its start to its running state and back down. OnStart gets the description
 * and starts a poll; once the screen has the wanted orientation, CheckScreenOrientation fits the
 * UI and begins the first load. The loader answers through SetCurrentProcess, LoadAssetError and
 * LoadAssetFinal, and the last of these moves m_iCurAssetLoadNum on until the entries are used up
 * and InitStart builds the receivers. That index and m_sceneInitInfo are shared by all the loading
 * steps, so they have to stay in step with each other.
 */
#include "shell/scene/BaseScene.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/dispatch/DispatcherUtil.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "foundation/scene/TransformUtil.h"
#include "foundation/util/Tools.h"
#include "resources/packs/AssetUtil.h"
#include "resources/packs/PVN_AssetLoadXmlMode.h"
#include "resources/registries/UIFont.h"
#include "resources/registries/UISpriteAtlas.h"
#include "resources/registries/UISpriteFrame.h"
#include "shell/data/AppInfo.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBehaviorDefine.h"
#include "shell/host/PlatformAPI.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "shell/panels/BasePanel.h"
#include "shell/scene/ScreenFit.h"
#include "shell/scene/UIRoot.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr const char* kOrientationPoll = "CheckScreenOrientation";
constexpr const char* kPendingStart = "InitStart";
constexpr float kOrientationPollSeconds = 0.1f;
constexpr float kSettleSeconds = 0.1f;
constexpr int kShortestStallSeconds = 3;

} // namespace

void BaseScene::OnStart() {
    InitBefore();
    // Without a description no poll is started, and since loading and InitStart are reached
    // through the poll, the scene goes no further.
    std::optional<SceneInitInfo> description = GetSceneInitInfo();
    if (!description) {
        Log::Error("screen Init Info = null");
        return;
    }
    m_sceneInitInfo = std::move(*description);
    CancelCalls(kOrientationPoll);
    CallEvery(
        0, kOrientationPollSeconds, [this] { CheckScreenOrientation(); }, kOrientationPoll);
}

// Has to be called before the poll can match, so InitInfo or InitBefore is the place for it.
// Without it the poll waits for landscape, and neither adaptation nor mask is applied.
void BaseScene::InitScreenOrientation(bool bLandSpace, bool bAutoAdaptUI, int iMaxOfLongSideOf720Short) {
    m_iMaxOfLongSideOf720Short = iMaxOfLongSideOf720Short;
    m_bUseDefaultAutoAdaptUI = bAutoAdaptUI;
    m_iCurScreenOrientation = bLandSpace ? kLandscape : kPortrait;
    PlatformAPI::SetScreenOrientation(std::to_string(m_iCurScreenOrientation));
}

// Runs every 0.1 seconds. As long as the platform reports another orientation it returns, and the
// next run tries again.
void BaseScene::CheckScreenOrientation() {
    if (PlatformAPI::GetScreenOrientation() != m_iCurScreenOrientation)
        return;
    // Must come before the steps below: a poll that went on would start the loading a second time.
    CancelCalls(kOrientationPoll);
    CallBackCheckOrientationOK();
    if (m_bUseDefaultAutoAdaptUI)
        AdaptUI_Default();
    // A mask is never narrower than the design's own long side: 1000 becomes 1280, while 1560
    // stays.
    if (m_iMaxOfLongSideOf720Short > 0)
        AddBlackMask_OutSafeArea(std::max(ScreenFit::kLongSide, m_iMaxOfLongSideOf720Short));
    if (m_sceneInitInfo.m_bLoadAsset)
        LoadAsset();
    else
        InitStart();
}

void BaseScene::AdaptUI_Default() {
    if (const Handle<Node> root = UIRoot::Find())
        root->GetOrAddComponent<ScreenFit>()->AdaptCanvases();
}

void BaseScene::AddBlackMask_OutSafeArea(int iMaxOfLongSideOf720Short) {
    if (const Handle<Node> root = UIRoot::Find())
        root->GetOrAddComponent<ScreenFit>()->MaskOutside(iMaxOfLongSideOf720Short);
}

// The floor keeps a short pause between two reports from counting as a stall: 1 becomes 3, 20
// stays 20.
void BaseScene::SetLoadingStackTimeOut(int iTime) {
    m_iLoadingStackTimeOut = std::max(iTime, kShortestStallSeconds);
}

void BaseScene::LoadAsset() {
    CallBackLoadingBefor();
    // at() throws when the list is empty, so a description with m_bLoadAsset set must bring at
    // least one entry.
    const ResourceData& entry = m_sceneInitInfo.m_lisResourceDataInfos.at(m_iCurAssetLoadNum);
    entry.assetLoad->StartLoad(entry.assetLoadMode, this, entry.iType, entry.wearhouses);
}

void BaseScene::ReLoadAsset() {
    // The retry gets a whole time-out of its own, though its first report may equal the one that stalled.
    m_lastLoadReport.reset();
    const ResourceData& entry = m_sceneInitInfo.m_lisResourceDataInfos.at(m_iCurAssetLoadNum);
    entry.assetLoad->ReLoad(entry.assetLoadMode, this, entry.iType, entry.wearhouses);
}

// Starts at the current entry, because that is the one ReLoadAsset will load again. Entries with
// another kind of load mode are left as they are.
void BaseScene::SkipRemainingZips(bool bNeedSave) {
    const std::vector<ResourceData>& entries = m_sceneInitInfo.m_lisResourceDataInfos;
    for (std::size_t index = m_iCurAssetLoadNum; index < entries.size(); ++index) {
        if (auto* mode = dynamic_cast<PVN_AssetLoadXmlMode*>(entries[index].assetLoadMode.get()))
            mode->SetSkipZip(bNeedSave);
    }
}

// Stalls are looked for only when a report arrives, so the loader has to keep repeating its state
// while it waits. A stalled report goes to the error callback instead of the progress callbacks,
// and so does each equal one after it.
void BaseScene::SetCurrentProcess(int iType, int iCurrentNum, int iTotalNum, float fProgress) {
    Log::Info("SetCurrentProcess({}, {}, {}, {})", iType, iCurrentNum, iTotalNum, fProgress);
    if (IsStalled({m_iCurAssetLoadNum, iType, iCurrentNum, iTotalNum, fProgress})) {
        CallBaclLoadingError(fmt::format("Loading Unknown Error![{0}:{1}:{2}/{3}:{4:.2f}]", m_iCurAssetLoadNum, iType,
                                         iCurrentNum, iTotalNum, fProgress),
                             iType);
        return;
    }
    CallBackCurrentProcess(iType, iCurrentNum, iTotalNum, m_iCurAssetLoadNum + 1,
                           static_cast<int>(m_sceneInitInfo.m_lisResourceDataInfos.size()));
    // Finished items plus the part of the running one: 2 of 4 with 0.5 gives 2.5 / 4 = 0.625. The
    // lower bound of 1 avoids a division by zero when the total is 0.
    CallBackLoadingProcess(iType,
                           (static_cast<float>(iCurrentNum) + fProgress) / static_cast<float>(std::max(iTotalNum, 1)));
}

// The time is stored only when a report differs, so it marks the first of a run of equal ones.
// With a limit of 15, a report first seen at 100 is fine at 110 and stalled at 115. An empty
// m_lastLoadReport equals no report, so the first one always starts the count.
bool BaseScene::IsStalled(const LoadReport& report) {
    if (report == m_lastLoadReport)
        return Clock::RealTime() - m_fLastLoadingStateTime >= m_iLoadingStackTimeOut;
    m_lastLoadReport = report;
    m_fLastLoadingStateTime = Clock::RealTime();
    return false;
}

void BaseScene::UseEnterServer() {
    const HttpServerInfo& server = GlobeData::GetInstance().m_pEnterServerInfo;
    GDUtil::globalParams()->SetGameInfo(Tools::GetStrIP(server.iServerIP), server.iServerPort,
                                        Tools::GetStrIP(server.iServerIP2), server.iServerPort2);
}

DispatcherInfo BaseScene::GameServerTransport() {
    const FactoryGlobalParams& params = *GDUtil::globalParams();
    return {.m_dispatcherKey = params.m_strMainKey,
            .m_strIp = params.m_strIP,
            .m_iPort = params.m_iMainPort,
            .m_vcProxyInfo = GlobeData::GetInstance().GetProxyInfo(),
            .m_strIntranetIp = params.m_strIntranetIP,
            .m_iIntranetPort = params.m_iIntranetMainPort};
}

void BaseScene::RecordState(int value, int gameId, const std::string& tag) {
    BaseHttpSendMsg::SendRecordGameState(AppBehaviorDefine::T_COMMON, value, gameId, AppInfo::GetAppVersion_Int(), 0,
                                         tag, AppBehaviorDefine::GetTmpD());
}

// The index stays where it is, so a scene can call ReLoadAsset from the callback to try the same
// entry again.
void BaseScene::LoadAssetError(const std::string& error) {
    Log::Error("{}", error);
    CallBaclLoadingError(error, kLoaderError);
}

void BaseScene::LoadAssetFinal() {
    // With three entries the index goes 0, 1, 2 and then 3, which ends the loading.
    if (++m_iCurAssetLoadNum < std::ssize(m_sceneInitInfo.m_lisResourceDataInfos)) {
        LoadAsset();
        return;
    }
    // From here on the list is empty while the index holds the old count, so LoadAsset and
    // ReLoadAsset must not be called any more: at() would throw.
    m_sceneInitInfo.m_lisResourceDataInfos.clear();
    CallBackLoadingProcess(LoadStage::kLoadingPacks, 1);
    CancelCalls(kPendingStart);
    CallAfter(
        kSettleSeconds, [this] { InitStart(); }, kPendingStart);
}

// The order matters: the mediator and command lists must be complete before InitMsgForwardCenter
// hands them over, and InitFinal can rely on the dispatch it has started.
void BaseScene::InitStart() {
    InitAsset();
    InitMediator();
    InitCommand();
    InitMsgForwardCenter();
    InitFinal();
}

void BaseScene::InitAsset() {
    if (!m_sceneInitInfo.m_bInitUIAsset)
        return;
    const Handle<Node> root = AssetUtil::GetNode(m_sceneInitInfo.m_iUIAssetType, m_sceneInitInfo.m_sUIAssetRootName);
    if (!root)
        return;
    const Handle<Node> holder = root->Parent();
    // Lifts the root out of its holder by one level: outer/holder/root becomes outer/root. A
    // missing root has already returned above, which leaves the panel list as it was.
    TransformUtil::setChildParent(holder ? holder->Parent() : nullptr, root);
    std::ranges::copy(root->GetComponentsInChildren<BasePanel>(), std::back_inserter(m_lisComponents));
}

void BaseScene::InitMediator() {
    std::ranges::copy(m_sceneInitInfo.m_lisGameLogicMediator, std::back_inserter(m_lisMediators));
}

void BaseScene::InitCommand() {
    std::ranges::copy(m_sceneInitInfo.m_lisGameLogicCommand, std::back_inserter(m_lisCommands));
}

// The transport and both receiver lists are set before StartAction. The handle is stored before
// InitOtherMsgForwardCenter, so an override can already use m_defaultMsgDispatch.
void BaseScene::InitMsgForwardCenter() {
    const auto dispatch = GetNode().AddComponent<SimpleMsgDispatch>();
    dispatch->Init(m_sceneInitInfo.dispatcherInfo);
    dispatch->AddCommand(m_lisCommands);
    dispatch->AddMediator(m_lisMediators);
    dispatch->StartAction(true);
    m_defaultMsgDispatch = dispatch;
    InitOtherMsgForwardCenter();
}

void BaseScene::OnFocus(bool hasFocus) {
    // Repeated notices of the same state are dropped. As the flag starts as true, a first notice
    // of gained focus does nothing.
    if (std::exchange(m_bLastHaveFocus, hasFocus) == hasFocus)
        return;
    if (hasFocus)
        DoEnterForeGround();
    else
        DoEnterBackGround();
}

void BaseScene::DoEnterBackGround() {
    m_fLastEnterBackGroundTime = Clock::RealTime();
    CallBackEnterBackGround();
}

void BaseScene::DoEnterForeGround() {
    if (Clock::RealTime() - m_fLastEnterBackGroundTime <= m_iBackGroundMaxTime)
        CallBackEnterForeGround();
}

void BaseScene::OnDestroy() {
    Log::Info("OnDestroy()");
    // Destory comes last, so an override must not count on registered assets or dispatchers still
    // being there.
    Guarded([this] {
        UIFont::Clear();
        UISpriteAtlas::Clear();
        UISpriteFrame::Clear();
        ReleaseAssets();
        DispatcherUtil::DestoryAllDispatcher();
        Destory();
    });
}

void BaseScene::ReleaseAssets() {
    AssetUtil::DestoryAsset();
}

} // namespace billiards
