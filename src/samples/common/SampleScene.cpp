#include "samples/common/SampleScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/packs/BuiltIn.h"
#include "engine/scene/Node.h"
#include "foundation/scene/TransformUtil.h"
#include "foundation/wire/LobbyReplies.h"
#include "resources/packs/AssetBundleManifestLoad.h"
#include "resources/packs/AssetLoadXmlMode.h"
#include "resources/packs/AssetUtil.h"
#include "samples/common/SampleKit.h"
#include "shell/data/FactoryGlobalParams.h"
#include "shell/panels/LoadingPanel.h"
#include "shell/scene/UIRoot.h"
#include "shell/sound/SoundFactory.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

namespace billiards::samples {

SceneInitInfo SampleScene::DescribeUI(int assetGroup) {
    return {.m_bInitUIAsset = true, .m_sUIAssetRootName = UIRoot::kName, .m_iUIAssetType = assetGroup};
}

void SampleScene::AddListedPacks(SceneInitInfo& info, Names lists, Names tags) {
    const Handle<Node> holder = Node::Create("wearseHouse");
    const auto mode = std::make_shared<AssetLoadXmlMode>();
    mode->Init(std::move(lists), std::move(tags));
    info.m_bLoadAsset = true;
    info.m_lisResourceDataInfos.push_back(
        {mode, holder->AddComponent<AssetBundleManifestLoad>(), holder, info.m_iUIAssetType});
}

bool SampleScene::TryPlaceAsset(const std::string& asset, std::string_view layerPath) const {
    const Handle<Node> node = AssetUtil::GetNode(m_sceneInitInfo.m_iUIAssetType, asset);
    if (node)
        TransformUtil::setChildParent(UIRoot::Find(layerPath), node);
    return static_cast<bool>(node);
}

void SampleScene::PlaceAsset(const std::string& asset, std::string_view layerPath) const {
    if (!TryPlaceAsset(asset, layerPath))
        throw std::runtime_error(fmt::format("The template {} has not been loaded", asset));
}

void SampleScene::CollectPanels() {
    std::ranges::copy(UIRoot::Find()->GetComponentsInChildren<BasePanel>(), std::back_inserter(m_lisComponents));
}

void SampleScene::ReportStrayPanels(const std::vector<Handle<BasePanel>>& panels) {
    for (const Handle<BasePanel>& panel : panels)
        Log::Error("{}", panel->GetNode().Name());
}

void SampleScene::CallBackLoadingBefor() {
    UIRoot::Place(LoadingPanel::kTemplate, kLoadingLayer)->GetComponent<LoadingPanel>()->SetProcess(0);
}

void SampleScene::CallBackLoadingProcess(int /*iType*/, float process) {
    if (const auto panel = LoadingPanel::GetInstance())
        panel->SetProcess(process);
}

void SampleScene::CallBackLoadingFinal() {
    if (const auto panel = LoadingPanel::GetInstance())
        panel->ShowUI(false);
}

void SampleScene::InitFinal() {
    const int group = m_sceneInitInfo.m_iUIAssetType;
    AssetUtil::SetAsset(group, kClickSound, BuiltIn::Load<AudioClip>("Sounds/click_1"));
    SoundFactory::GetInstance().SetAssetType(group);
    CallBackLoadingFinal();
}

} // namespace billiards::samples
