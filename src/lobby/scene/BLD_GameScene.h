#pragma once

#include "engine/core/Log.h"
#include "lobby/scene/BLD_BaseScene.h"

namespace billiards {

/// The billiards lobby's scene: it loads the lobby's packs, builds its panels and connects them to the lobby service.
/// What fails for good returns the player to the host with a code from B1 to B9.
class BLD_GameScene final : public BLD_BaseScene {
public:
    /// Until the lobby has loaded once in this process, it looks for newer packs on the download servers.
    static inline bool m_bFirstStart = true;
    /// The game id with which the lobby was first entered.
    static inline int m_iEnterGameID = 0;

    void Describe(Fields& fields) override;

private:
    void InitInfo() override;
    void InitBefore() override;
    std::optional<SceneInitInfo> GetSceneInitInfo() override;
    void StartLoadingMusic() override;
    void OnLoadRetry(int stage) override;
    void GiveUpLoading(int number, const std::string& detail) override;
    void InitStart() override;
    void InitAsset() override;
    void InitMediator() override;
    void Destory() override;

    void QuitOnException(const LogEntry& entry) const;

    Log::Hook m_exceptionHook;
    bool m_bLoadingOk = false;
};

} // namespace billiards
