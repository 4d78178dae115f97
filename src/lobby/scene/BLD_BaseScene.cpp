/*
 * Carries the shared part of a scene's start, from listing its packs to showing their progress and
 * handling failed loads. AddPack records each pack together with the point its share of the bar
 * ends at; the loading callbacks then map a stage's progress onto that share. The inherited
 * m_iCurAssetLoadNum indexes both the pack list and m_listEachPartPercent, so the order of the
 * AddPack calls matters. The first load error leads to another try, the next to GiveUpLoading. The
 * level under kSkipZipKey is kept as a preference, so a later run can tell a repeated zip stall
 * from a first one.
 */
#include "lobby/scene/BLD_BaseScene.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Registry.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "lobby/kit/BLD_MsgBox.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/kit/SceneConstants.h"
#include "resources/avatars/HeadIcon.h"
#include "resources/msgbox/CMsgBox.h"
#include "resources/packs/AssetBundleManifestLoad.h"
#include "resources/packs/AssetUtil.h"
#include "resources/packs/PVN_AssetLoadXmlMode.h"
#include "resources/packs/PVN_CommMethod.h"
#include "shell/config/AgentProfiles.h"
#include "shell/config/ServerProfiles.h"
#include "shell/data/AppInfo.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/scene/UIRoot.h"
#include "shell/sound/SoundFactory.h"
#include "shell/text/GlobeText.h"

#include <fmt/core.h>

namespace billiards {
namespace {

constexpr int kStallSeconds = 8;
constexpr const char* kSkipZipKey = "is_skip_zip";

/// How much of a pack is done when that much of a stage is.
float ShareOfPack(int stage, float done, bool hasZip) {
    // Without a zip these stages get a third each: the one after kManifest, half done, gives (1 +
    // 0.5) / 3 = 0.5.
    const bool afterZip = stage >= LoadStage::kManifest && stage <= LoadStage::kLoadingPacks;
    if (!hasZip)
        return afterZip ? (static_cast<float>(stage - LoadStage::kManifest) + done) / 3 : done;
    // The download takes the first half, and the four stages from the extraction on share the second.
    if (stage == LoadStage::kFetching)
        return done / 2;
    // Each stage is worth an eighth here: the one after kExtractingZip, half done, gives 0.5 + 1.5
    // / 8 = 0.6875.
    if (stage == LoadStage::kExtractingZip || afterZip)
        return 0.5f + (static_cast<float>(stage - LoadStage::kExtractingZip) + done) / 8;
    return done;
}

void SaveSkipZip(int level) {
    Preferences::SetInt(kSkipZipKey, level);
    Preferences::Save();
}

} // namespace

std::string BLD_BaseScene::LoadErrorText(char letter, int number) {
    return fmt::format("Terjadi kesalahan saat memuat data game!\n[Err {}{}]", letter, number);
}

void BLD_BaseScene::AddPack(SceneInitInfo& info, const Handle<Node>& holder, const PackEntry& pack, PackSource source) {
    const auto mode = std::make_shared<PVN_AssetLoadXmlMode>();
    mode->Init(pack.list, PVN_AssetLoadXmlMode::Names{pack.tag});
    // Streaming assets take precedence over the source that the caller asked for.
    if (PVN_CommMethod::IsUseStreamingAsset())
        mode->SetStreamAssetMode();
    else if (source == PackSource::HostFolder)
        mode->SetLocalFreeMode(GlobeData::GetInstance().m_pKinetUserLoginData.szAssetsPath);
    else if (source == PackSource::Downloaded)
        mode->SetLocalByDownloadMode();
    else
        mode->SetDownloadMode(
            true, pack.zip.empty() ? "" : PVN_AssetLoadXmlMode::DownloadZipPathCombine(std::string(pack.zip)));

    info.m_bLoadAsset = true;
    info.m_lisResourceDataInfos.push_back({mode, holder->AddComponent<AssetBundleManifestLoad>(), holder, pack.group});
    // Must stay in step with the entry pushed above, since the same index is used for both lists.
    m_listEachPartPercent.push_back(pack.barEnd);
}

void BLD_BaseScene::InitDisplay() {
    SetLoadingStackTimeOut(kStallSeconds);
    // The console belongs to the developer tools, so it is known here only by name.
    if (const ComponentClass* console = Registry::Global().FindComponent("DebugConsole");
        console && AgentProfiles::IsTest())
        GetNode().AddComponent(*console);
    InitScreenOrientation(true, false, 0);
    AppInfo::SetDesignInfo();
}

void BLD_BaseScene::InitSharedData() {
    HeadIcon::ApkType = AgentProfiles::GetAgentInfo().m_iApkType;
    FactoryGlobalParams& params = *GDUtil::globalParams();
    params.SetGameInfo(ServerProfiles::GetHttpURL(), ServerProfiles::GetHttpURLBak());
    GlobeText::ReadBaseText(params.m_iLanguageType);
}

void BLD_BaseScene::InitSounds() {
    BLD_SoundManage::Init();
    SoundFactory::GetInstance().SetAssetType(AssetGroup::kScene);
}

Handle<SimpleMsgDispatch> BLD_BaseScene::AddLobbyServiceDispatch() {
    // The addresses are read from the global params here, so those have to be filled before this
    // call.
    const FactoryGlobalParams& params = *GDUtil::globalParams();
    DispatcherInfo info = DispatcherInfo::ForLobbyService(params.m_strUrl, params.m_strBakUrl);
    info.m_dicDPlusIP = ServerProfiles::GetDNSInfo();
    auto dispatch = GetNode().AddComponent<SimpleMsgDispatch>();
    dispatch->Init(std::move(info));
    return dispatch;
}

bool BLD_BaseScene::AddLoadingLayer(ShowType showType, std::string_view firstLoadKey) {
    // A layer that exists already is left as it is, with its show type and progress, and the
    // caller learns from false that none was added.
    if (BLD_LoadingLayer::Instance)
        return false;
    const Handle<Node> node =
        AssetUtil::RequireNode(AssetGroup::kPreloaded, AssetConstants::LoadingLayerAsset)->Clone();
    node->SetName(AssetConstants::LoadingLayerAsset);
    TransformUtil::setChildParent(UIRoot::Find("UI Canvas/90"), node);
    const auto layer = node->AddComponent<BLD_LoadingLayer>();
    // Set ahead of Show, so that the layer knows whether this is a first load by the time it
    // appears.
    layer->IsFirstTime = Preferences::GetInt(firstLoadKey) == 0;
    layer->Show(showType, 0);
    return true;
}

void BLD_BaseScene::InstallMsgBox() {
    const Handle<Node> node = PlaceAsset("8ball_MsgBox", UIRoot::kTopLayer, "MsgBoxPanel");
    node->SetActive(false);
    CMsgBox::ShareMsgBox().ImpMsgBox(node->AddComponent<BLD_MsgBox>());
}

Handle<Node> BLD_BaseScene::PlaceAsset(const std::string& asset, std::string_view layerPath, std::string_view name) {
    // This is the loaded template itself, not a clone as for the loading layer, so placing the
    // same asset again moves the one node.
    Handle<Node> node = AssetUtil::RequireNode(AssetGroup::kScene, asset);
    TransformUtil::setChildParent(UIRoot::Find(layerPath), node);
    if (!name.empty())
        node->SetName(std::string(name));
    return node;
}

float BLD_BaseScene::BarStart() const {
    // A pack starts where the one before it ended, and the first starts at 0.
    return m_iCurAssetLoadNum > 0 ? m_listEachPartPercent.at(m_iCurAssetLoadNum - 1) : 0;
}

void BLD_BaseScene::CallBackLoadingBefor() {
    // Whether a pack has a zip shows only once its download reports progress, so each pack starts
    // out without one.
    m_bCurPartHaveZip = false;
    if (BLD_LoadingLayer::Instance)
        BLD_LoadingLayer::Instance->SetProcess(BarStart());
    if (m_iCurAssetLoadNum == 1)
        StartLoadingMusic();
}

void BLD_BaseScene::CallBackLoadingProcess(int iType, float process) {
    // Noted even while there is no loading layer, so that a layer which turns up later in the pack
    // still gets the right share.
    if (iType == LoadStage::kFetching)
        m_bCurPartHaveZip = true;
    if (!BLD_LoadingLayer::Instance)
        return;
    // Past the last pack the index equals the list's size, so the bar goes to 1 without reading an
    // entry. Otherwise, with ends at 0.4 and 1, the second pack half done puts it at 0.4 + 0.6 *
    // 0.5 = 0.7.
    const bool allLoaded = m_iCurAssetLoadNum >= std::ssize(m_listEachPartPercent);
    BLD_LoadingLayer::Instance->SetProcess(allLoaded ? 1
                                                     : Lerp(BarStart(), m_listEachPartPercent[m_iCurAssetLoadNum],
                                                            ShareOfPack(iType, process, m_bCurPartHaveZip)));
}

void BLD_BaseScene::CallBaclLoadingError(const std::string& error, int iType) {
    // The count covers the whole load and is not reset between packs: after an error in one pack,
    // the first error in another already gives up.
    if (m_iLoadErrorCount++ == 0) {
        // When the download or the extraction of a zip is what failed, the zips are switched off
        // before ReLoadAsset, so the next try does not depend on them.
        if (iType >= LoadStage::kFetching && iType <= LoadStage::kExtractingZip)
            SkipRemainingZips(true);
        OnLoadRetry(iType);
        ReLoadAsset();
        return;
    }
    // A stalled loader reports on every frame, and may yet finish; neither must follow the giving up.
    const ResourceData& entry = m_sceneInitInfo.m_lisResourceDataInfos.at(m_iCurAssetLoadNum);
    if (const auto loader = entry.assetLoad.As<AssetBundleManifestLoad>())
        loader->StopLoad();
    // Numbers up to kLoaderError are the loader's own errors, which bring their text along; the
    // branches below deal with stages that took too long and write their own.
    if (iType <= kLoaderError) {
        GiveUpLoading(kLoaderFailed, error);
    } else if (iType == LoadStage::kFetching) {
        // Read before SaveSkipZip overwrites it. A first stall stores 1 and reports kZipStalled;
        // with 1 or 2 already stored it becomes 2 and kZipStalledAgain.
        const bool skippedAlready = Preferences::GetInt(kSkipZipKey) > 0;
        const int level = skippedAlready ? 2 : 1;
        SaveSkipZip(level);
        GiveUpLoading(skippedAlready ? kZipStalledAgain : kZipStalled,
                      fmt::format("Down zip[{}] too long time[{}]", m_iCurAssetLoadNum, level));
    } else if (iType == LoadStage::kExtractingZip) {
        // A stalled extraction goes straight to level 2, whatever was stored before.
        SaveSkipZip(2);
        GiveUpLoading(kUnzipStalled, fmt::format("Unzip[{}] too long time", m_iCurAssetLoadNum));
    } else {
        GiveUpLoading(kOtherStall, fmt::format("loading too long time[type:{}][asset{}]", iType, m_iCurAssetLoadNum));
    }
}

void BLD_BaseScene::ReleaseAssets() {
    AssetUtil::DestroyAsset(AssetGroup::kScene);
}

} // namespace billiards
