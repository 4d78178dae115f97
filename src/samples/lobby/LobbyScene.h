#pragma once

#include "foundation/dispatch/SceneInitInfo.h"
#include "samples/common/SampleScene.h"

#include <optional>

namespace billiards::samples {

/// The second scene of the sample chain: the player chooses a game and a room.
class LobbyScene : public SampleScene {
protected:
    void InitBefore() override;
    std::optional<SceneInitInfo> GetSceneInitInfo() override;
    void InitAsset() override;
    void InitMediator() override;
    void InitFinal() override;
};

} // namespace billiards::samples
