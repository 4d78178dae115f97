#pragma once

#include "engine/scene/Routine.h"
#include "foundation/Engine.h"

#include <string>

namespace billiards {

/// The billiards scenes.
struct SceneConstants {
    static constexpr const char* LobbyScene = "BLD_Scene_Lobby";
    static constexpr const char* EightBallScene = "BLD_Scene_8Ball";
    static constexpr const char* SnookerScene = "BLD_Scene_Snooker";

    /// Long enough for the screen to be covered before the old scene goes.
    static constexpr float kSwitchDelaySeconds = 0.1f;

    /// Waits a frame and then that long, loads the scene, and ends when it stands.
    static Routine AsyncChangeScene(std::string sceneName, float waitDurationSeconds);
};

/// What must be loaded before any billiards scene can start.
struct AssetConstants {
    static constexpr const char* BootstrapXML = "BLD_AB_Path_Bootstrap";
    static constexpr const char* BootstrapGameSceneTag = "billiards_game_scene";
    static constexpr const char* BootstrapLoadingTag = "billiards_loading";
    static constexpr const char* LoadingLayerAsset = "bld_loading_Layer";
};

} // namespace billiards
