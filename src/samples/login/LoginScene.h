#pragma once

#include "foundation/dispatch/SceneInitInfo.h"
#include "samples/common/SampleScene.h"

#include <optional>

namespace billiards::samples {

/// The first scene of the sample chain, and the smallest complete client of the lobby service.
class LoginScene : public SampleScene {
protected:
    void InitInfo() override;
    void InitBefore() override;
    std::optional<SceneInitInfo> GetSceneInitInfo() override;
    void InitAsset() override;
    void InitMediator() override;
};

} // namespace billiards::samples
