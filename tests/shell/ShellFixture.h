/*
 * Gives the shell's tests a headless application with a host that records what the shell sends it.
 * The constructor registers the components, resets the shell and attaches the host; the destructor
 * detaches it and clears process-wide state such as the overridden texts. A test answers the shell
 * through the callback that the shell last registered.
 */
#pragma once

#include "engine/app/Device.h"
#include "engine/scene/Registry.h"
#include "foundation/util/Tools.h"
#include "resources/RegisterComponents.h"
#include "resources/packs/AssetUtil.h"
#include "shell/Shell.h"
#include "shell/host/HostRecords.h"
#include "shell/host/PlatformAPI.h"
#include "tests/support/AppFixture.h"

namespace billiards {

/// A host that notes what it is told.
struct FakeHost : IHostApi {
    void SetCallBack(const std::string& node, const std::string& method) override { callback = {node, method}; }
    void FinishActivity(int, const std::string& json) override {
        quits.push_back(KinetBackCocosDataDef::FromJson(json));
    }
    void TurnScreen(ScreenTurn turn) override { turns.push_back(turn); }
    std::string GetSelfAppVersion() override { return "2.0.1"; }
    std::string GetOsVersion() override { return "OS 9"; }

    // Passes copies of the two names, because handling the message may register another callback
    // and so overwrite the pair while it is in use. Returns false when no one receives the
    // message.
    bool Deliver(const std::string& text) const {
        return PlatformAPI::DeliverMessage(std::string(callback.first), std::string(callback.second), text);
    }

    std::pair<std::string, std::string> callback;
    std::vector<KinetBackCocosDataDef> quits;
    std::vector<ScreenTurn> turns;
};

/// A fresh shell in a headless application.
class ShellFixture : public AppFixture {
public:
    ShellFixture() {
        resources::RegisterComponents(Registry::Global());
        shell::RegisterComponents(Registry::Global());
        shell::Reset();
        PlatformAPI::SetHost(&host);
        Tools::SetSDResPath(dataFolder.Path());
        Tools::SetCacheResPath(dataFolder.Path());
    }
    ~ShellFixture() override {
        AssetUtil::DestoryAsset();
        // The host is a member and is destroyed after this body, so the API must not keep pointing
        // at it.
        PlatformAPI::SetHost(nullptr);
        BuiltIn::ClearOverrides();
        Device::Current().reachability = Reachability::LocalNetwork;
    }

    /// Changes to a scene of that name that holds just a UI root.
    void EnterScene(const std::string& name) {
        world.AddScene(name, [] {
            Build(R"({"name": "UI_Root", "children": [{"name": "UI Canvas", "Canvas": {}, "CanvasScaler": {},
                      "children": [{"name": "100", "anchor": "fill", "Canvas": {"sortingOrder": 100}}]}]})")
                ->SetName("UI_Root");
        });
        world.LoadScene(name);
        RunFrames();
    }
    template <class T>
    static Handle<T> Spawn() {
        return Node::Create("Subject")->AddComponent<T>();
    }

    FakeHost host;
};

} // namespace billiards
