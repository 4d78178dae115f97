#pragma once

#include "shell/scene/BaseScene.h"
#include "shell/start/GameConfig.h"

namespace billiards {

/// Leads into a game that has an engine scene of its own: shows the splash, loads the game's first packs from the
/// host's folder with one retry, and switches. Its failures end the client with the P codes.
class PreLoadingScene final : public BaseScene {
public:
    enum ScreenDir { LANDSCAPE = 0, PORTRAIT = 1 };

    /// The key of its lobby-service transport.
    static constexpr const char* PLS_DISPATHCER = "PreSceneDispathcer";

    /// Call it before the scene starts. The packs lie in a local folder, so the zip and its tag play no part.
    void SetSceneConf(AloneSceneConf conf) { m_conf = std::move(conf); }
    /// Acts once, when both the loading and the minimum show time are over.
    void TrySwitchToDstScene();
    /// A watchdog that ends the client with "[Err P2]" if this scene still runs 5 s later. Nothing starts it.
    Routine CheckSwitchSceneResult();

private:
    void InitInfo() override;
    void InitBefore() override;
    std::optional<SceneInitInfo> GetSceneInitInfo() override;
    void CallBackLoadingBefor() override;
    void CallBaclLoadingError(const std::string& error, int iType) override;
    void InitFinal() override;
    void ReleaseAssets() override;

    Routine CheckShowMinTime();
    Routine AsyncChangeScene();
    void QuitAfterLoadError(const std::string& error, int stage) const;
    void RecordState(int value) const;

    AloneSceneConf m_conf;
    int m_iGameID = 0;
    int m_iLoadErrorCount = 0;
    bool IsAlreadyShowMinTime = false;
    bool IsLoadingEnd = false;
    bool IsSwithScene = false;
};

} // namespace billiards
