/*
 * Describes the packs of a demo to the loader, then follows the loading through its callbacks.
 * DescribeDemo makes one loader for each pack, all on one holder node. CallBackLoadingBefor clears
 * the zip flag for each pack, and ShareOfPack sets it again and turns a stage into a share of the
 * pack. CallBaclLoadingError counts errors over the whole scene and either retries or quits.
 */
#include "samples/demos/DemoScene.h"

#include "engine/scene/Node.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "lobby/scene/BLD_BaseScene.h"
#include "resources/packs/AssetBundleManifestLoad.h"
#include "resources/packs/IAssetLoad.h"
#include "resources/packs/PVN_AssetLoadXmlMode.h"
#include "samples/common/SampleKit.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/host/AppBehaviorDefine.h"
#include "shell/scene/AssetGroup.h"
#include "shell/scene/UIRoot.h"
#include "shell/sound/SoundFactory.h"
#include "shell/text/GlobeText.h"

#include <fmt/format.h>
#include <memory>

namespace billiards::samples {

void DemoScene::InitInfo() {
    constexpr int kStallSeconds = 8;
    SoundFactory::GetInstance().SetAssetType(AssetGroup::kScene);
    SetLoadingStackTimeOut(kStallSeconds);
}

SceneInitInfo DemoScene::DescribeDemo(const std::vector<DemoPack>& packs, const std::string& skipZipTag,
                                      bool download) {
    SceneInitInfo info{.m_bLoadAsset = true,
                       .m_bInitUIAsset = true,
                       .m_sUIAssetRootName = UIRoot::kName,
                       .m_iUIAssetType = AssetGroup::kScene};
    // Without a server this gives no transport, and the one to the lobby service stays the default.
    info.dispatcherInfo.m_type = DispathcerType::SINGLE;

    const Handle<Node> holder = Node::Create("wearseHouse");
    // The list keeps the order of the packs, and m_iCurAssetLoadNum indexes it: that is how
    // CallBaclLoadingError finds the loader to stop.
    for (const DemoPack& pack : packs) {
        const auto mode = std::make_shared<PVN_AssetLoadXmlMode>();
        mode->Set_GameTag_Of_SkipZip(skipZipTag);
        mode->Init(pack.list, PVN_AssetLoadXmlMode::Names{pack.tag});
        if (download)
            mode->SetDownloadMode(true, PVN_AssetLoadXmlMode::DownloadZipPathCombine(pack.zip));
        else
            mode->SetLocalByDownloadMode();
        info.m_lisResourceDataInfos.push_back(
            {mode, holder->AddComponent<AssetBundleManifestLoad>(), holder, AssetGroup::kScene});
    }
    return info;
}

void DemoScene::InitSharedData() {
    UseConfiguredLobbyService();
    GlobeText::ReadBaseText(GDUtil::globalParams()->m_iLanguageType);
}

void DemoScene::StartLobbyServiceDispatch(Handle<IGameLogicMediator> mediator) {
    const auto dispatch = GetNode().AddComponent<SimpleMsgDispatch>();
    dispatch->Init(LobbyServiceTransport());
    // The mediator is added before the dispatch starts, so that it is in place for the first
    // message.
    dispatch->AddMediator(std::move(mediator));
    dispatch->StartAction(true);
}

void DemoScene::RecordState(int value, const std::string& text) {
    BaseScene::RecordState(value, GlobeData::GetInstance().m_pEnterServerInfo.iGameID, text);
}

float DemoScene::ShareOfPack(int stage, float done) {
    if (stage == LoadStage::kFetching)
        m_bCurPartHaveZip = true;
    // A pack without a zip starts at the manifest, so its share still begins at 0. If two stages
    // count and the second is half done, the result is (1 + 0.5) / 2 = 0.75.
    const int firstStage = m_bCurPartHaveZip ? LoadStage::kFetching : LoadStage::kManifest;
    return (static_cast<float>(stage - firstStage) + done) /
           static_cast<float>(LoadStage::kLoadingPacks + 1 - firstStage);
}

void DemoScene::CallBaclLoadingError(const std::string& error, int iType) {
    // Nothing sets the count back between packs, so a retry spent on pack 0 leaves none for pack
    // 1.
    if (m_iLoadErrorCount++ == 0) {
        // Just the stages from fetching to extracting, both included, concern a zip; a later error
        // retries without changing what is skipped.
        if (iType >= LoadStage::kFetching && iType <= LoadStage::kExtractingZip)
            SkipRemainingZips(true);
        // With the prefix "da_", stage 2 and the error "timeout", the record reads "da_2_timeout".
        RecordState(AppBehaviorDefine::V_COMM_GAME_LOAD_ERROR, fmt::format("{}{}_{}", LoadErrorPrefix(), iType, error));
        ReLoadAsset();
        return;
    }
    // A stalled loader reports on every frame, and may yet finish; neither must follow the giving up.
    m_sceneInitInfo.m_lisResourceDataInfos.at(m_iCurAssetLoadNum).assetLoad.As<AssetBundleManifestLoad>()->StopLoad();
    // The second text starts with the pack's index, so "timeout" at stage 2 of pack 1 gives
    // "1_2_timeout".
    AppBackCocosManager::QuitGame_ErrMsgOnly(BLD_BaseScene::LoadErrorText('G', BLD_BaseScene::kLoaderFailed),
                                             fmt::format("{0}_{1}_{2}", m_iCurAssetLoadNum, iType, error));
}

} // namespace billiards::samples
