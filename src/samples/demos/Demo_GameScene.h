#pragma once

#include "foundation/dispatch/SceneInitInfo.h"
#include "samples/demos/DemoScene.h"
#include "shell/data/FactoryGlobalParams.h"
#include "shell/data/FactoryPlayerNode.h"
#include "shell/data/FactoryTableItem.h"

#include <optional>

namespace billiards::samples {

class Demo_PlayerNode final : public FactoryPlayerNode {};
class Demo_TableItem final : public FactoryTableItem {};
class Demo_GlobalParams final : public FactoryGlobalParams {};

/// The script-start demo, which runs on the start-up node: its first pack loads behind the splash, and its second
/// behind a loading screen.
class Demo_GameScene final : public DemoScene {
public:
    static inline Handle<Demo_GameScene> Instance;
    /// True until the process has reported that the game shows.
    static inline bool m_bSendBehaviorLog_270 = true;

    void InitHttpMsgForwardCenter();
    void OnEnable() override { Instance = this; }
    void OnDisable() override { Instance = nullptr; }

private:
    void InitBefore() override;
    std::optional<SceneInitInfo> GetSceneInitInfo() override;
    void CallBackLoadingBefor() override;
    void CallBackLoadingProcess(int iType, float process) override;
    void InitMediator() override;
    void InitFinal() override;

    void ShowSplash() const;
    void ShowLoadingScreen() const;
    /// Of the splash and the loading screen, in design units.
    Vector2 CoverSize() const;
};

} // namespace billiards::samples
