/*
 * Loads two packs from the host's folder and then opens the match scene that fits the host's game
 * id. GetSceneInitInfo describes the packs, and ChooseAndDisplayGameScene runs as the final step,
 * when their contents can be looked up. An unknown game id ends in a log warning, a missing scene
 * or loading layer in a return to the host.
 */
#include "lobby/scene/BootstrapSceneController.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "lobby/kit/SceneConstants.h"
#include "resources/packs/AssetUtil.h"
#include "shell/data/GameDefine.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"

#include <fmt/core.h>

namespace billiards {
namespace {

/// Null for a game that is not billiards.
const char* MatchSceneOf(GameDefine::GameIdEnum game) {
    // Both eight-ball ids share one scene. A new billiards id needs a case here, or the bootstrap
    // stops at its warning.
    switch (game) {
    case GameDefine::GameIdEnum::BilliardsSnooker: return SceneConstants::SnookerScene;
    case GameDefine::GameIdEnum::Billiards8BallGd:
    case GameDefine::GameIdEnum::Billiards8BallFd: return SceneConstants::EightBallScene;
    default: return nullptr;
    }
}

/// The bootstrap has no texts of its own yet, so it words its one error in the account's language here.
std::string LoadErrorInAccountsLanguage(int number) {
    constexpr int kIndonesian = 0;
    // In the other languages the number 3 gives a text that ends in "[Err B3]".
    if (GlobeData::GetInstance().m_pKinetUserLoginData.iLaguageType == kIndonesian)
        return BLD_BaseScene::LoadErrorText('B', number);
    return fmt::format("The game data could not be loaded!\n[Err B{}]", number);
}

} // namespace

std::optional<SceneInitInfo> BootstrapSceneController::GetSceneInitInfo() {
    const Handle<Node> warehouse = Node::Create("bootstrap_warehouse");
    // The packs are attached to this node, so it has to survive the switch to the match scene,
    // which still uses them.
    warehouse->KeepAcrossScenes();
    const PackEntry packs[] = {
        {.list = AssetConstants::BootstrapXML, .tag = AssetConstants::BootstrapGameSceneTag},
        {.list = AssetConstants::BootstrapXML,
         .tag = AssetConstants::BootstrapLoadingTag,
         .group = AssetGroup::kPreloaded},
    };
    SceneInitInfo info;
    for (const PackEntry& pack : packs)
        AddPack(info, warehouse, pack, PackSource::HostFolder);
    // There is no server to talk to, and a socket without an address would only report a failure.
    info.dispatcherInfo.m_type = DispathcerType::SINGLE;
    return info;
}

void BootstrapSceneController::ChooseAndDisplayGameScene() {
    const int gameId = GlobeData::GetInstance().m_pKinetUserLoginData.iGameID;
    const char* scene = MatchSceneOf(EnumUtils::ValueOf<GameDefine::GameIdEnum>(gameId));
    // Null must be caught before HasScene gets the name.
    if (!scene)
        Log::Warning("no scene to load for game: [{}]", GameDefine::GameIdText(gameId));
    else if (!World::Current().HasScene(scene) ||
             !AssetUtil::GetNode(AssetGroup::kPreloaded, AssetConstants::LoadingLayerAsset))
        GiveUpLoading(kLoaderFailed, fmt::format("the packs lack {} or its loading layer", scene));
    else
        StartRoutine(SceneConstants::AsyncChangeScene(scene, SceneConstants::kSwitchDelaySeconds));
}

void BootstrapSceneController::GiveUpLoading(int number, const std::string& detail) {
    AppBackCocosManager::QuitGame_ErrMsgOnly(LoadErrorInAccountsLanguage(number), "[bld]" + detail);
}

void BootstrapSceneController::Destory() {
    Log::Info("BootstrapSceneController.OnDestroy()");
}

} // namespace billiards
