#pragma once

#include "lobby/scene/BLD_BaseScene.h"

namespace billiards {

/// The first billiards scene: it loads the scenes and the loading layer, which then stay for the process, and opens
/// the match of the host's game id. It shows nothing.
class BootstrapSceneController final : public BLD_BaseScene {
private:
    std::optional<SceneInitInfo> GetSceneInitInfo() override;
    void InitFinal() override { ChooseAndDisplayGameScene(); }
    void GiveUpLoading(int number, const std::string& detail) override;
    void ReleaseAssets() override {}
    void Destory() override;

    void ChooseAndDisplayGameScene();
};

} // namespace billiards
