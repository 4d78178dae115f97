#pragma once

#include "foundation/dispatch/SceneInitInfo.h"
#include "samples/common/SampleScene.h"

#include <optional>

namespace billiards::samples {

/// The landscape sample: the smallest game that needs no network. It runs on the start-up node.
class HG_GameScene final : public SampleScene {
private:
    void InitInfo() override;
    void InitBefore() override;
    std::optional<SceneInitInfo> GetSceneInitInfo() override;
    void CallBackLoadingBefor() override;
    void CallBackLoadingProcess(int iType, float process) override;
    void CallBackLoadingFinal() override;
    void InitAsset() override;
    void InitMediator() override;
};

} // namespace billiards::samples
