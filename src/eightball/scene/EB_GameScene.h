#pragma once

#include "match/scene/MatchScene.h"

namespace billiards {

/// The scene of an eight-ball match, in a public room (game 1009) or a private one (2009).
class EB_GameScene final : public MatchScene {
public:
    /// Until the process has loaded this scene once.
    static inline bool m_bFirstStart = true;

    EB_GameScene();

private:
    void InitGameData() override;
    Handle<MatchMediator> CreateController() override;
    void AddPacks(SceneInitInfo& info, const Handle<Node>& holder) override;
    void PlacePanels(MatchMediator& controller) override;
    void AddQualityManage() override;
    std::string ExtraErrorInfo(const std::string& report) const override;

    void PlaceGuide();
};

} // namespace billiards
