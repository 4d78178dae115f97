#pragma once

#include "engine/core/Log.h"
#include "foundation/dispatch/SceneInitInfo.h"
#include "samples/demos/DemoScene.h"
#include "shell/data/FactoryGlobalParams.h"
#include "shell/data/FactoryPlayerNode.h"
#include "shell/data/FactoryTableItem.h"

#include <optional>
#include <string>
#include <vector>

namespace billiards::samples {

class Demo_AS_PlayerNode final : public FactoryPlayerNode {};
class Demo_AS_TableItem final : public FactoryTableItem {};
class Demo_AS_GlobalParams final : public FactoryGlobalParams {};

/// A demo with an engine scene of its own, which is entered through the PreLoadingScene. While it lives, any
/// exception ends the client.
class Demo_AS_GameScene : public DemoScene {
public:
    void InitHttpMsgForwardCenter();
    static void AddLoadingLayer();

protected:
    /// All in which the two demos differ.
    struct Variant {
        /// Names its skip-zip preference, its behaviour records and its error reports.
        std::string tag;
        std::string loadErrorPrefix;
        std::vector<DemoPack> packs;
        /// Where the loading bar stands when each of the packs is in.
        std::vector<float> barEnds;
        const char* mainPanel;
        int mainPanelGroup;
        /// True until the class has been set up once in this process.
        bool& isFirstLoad;
    };

    explicit Demo_AS_GameScene(Variant variant) : m_variant(std::move(variant)) {}

private:
    void InitInfo() override;
    void InitBefore() override;
    std::optional<SceneInitInfo> GetSceneInitInfo() override;
    void CallBackLoadingProcess(int iType, float process) override;
    void InitMediator() override;
    void InitFinal() override;
    /// Only its own: what was pre-loaded serves the other demo too.
    void ReleaseAssets() override;
    void Destory() override;
    std::string LoadErrorPrefix() const override { return m_variant.loadErrorPrefix; }

    void QuitOnException(const LogEntry& entry) const;

    Variant m_variant;
    bool m_bLoadingOk = false;
    Log::Hook m_logHook;
};

/// The component of "DemoScene_A".
class Demo_AS_GameScene_A final : public Demo_AS_GameScene {
public:
    static inline Handle<Demo_AS_GameScene_A> Instance;
    static inline bool m_bFirstLoadOK = true;

    Demo_AS_GameScene_A();
    void OnEnable() override { Instance = this; }
    void OnDisable() override { Instance = nullptr; }
};

/// The component of "DemoScene_B".
class Demo_AS_GameScene_B final : public Demo_AS_GameScene {
public:
    static inline Handle<Demo_AS_GameScene_B> Instance;
    static inline bool m_bFirstLoadOK = true;

    Demo_AS_GameScene_B();
    void OnEnable() override { Instance = this; }
    void OnDisable() override { Instance = nullptr; }
};

} // namespace billiards::samples
