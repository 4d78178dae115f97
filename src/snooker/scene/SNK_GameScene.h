#pragma once

#include "match/scene/MatchScene.h"

namespace billiards {

/// The scene of a snooker match. Its own pack does not come with the application.
class SNK_GameScene final : public MatchScene {
public:
    /// Until the process has loaded this scene once; only then are packs downloaded.
    static inline bool m_bFirstStart = true;

    SNK_GameScene();

private:
    void InitGameData() override;
    Handle<MatchMediator> CreateController() override;
    void AddPacks(SceneInitInfo& info, const Handle<Node>& holder) override;
    void PlacePanels(MatchMediator& controller) override;
    void AddQualityManage() override;
};

} // namespace billiards
