#pragma once

#include "engine/core/Clock.h"
#include "resources/packs/IAssetLoad.h"

#include <optional>

namespace engine {
class Pack;
class Template;
} // namespace engine

namespace billiards {

class PackFetcher;

/// Brings the packs of one resource entry into their local folder, loads them into AssetUtil and then removes itself.
/// Its node must stay active meanwhile. A downloaded pack that is damaged is fetched again; any other damaged pack or
/// asset is logged and passed over.
class AssetBundleManifestLoad : public Component, public IAssetLoad {
public:
    void StartLoad(std::shared_ptr<IAssetLoadMode> assetLoadMode, Handle<IAssetLoadEvent> assetLoadEvent, int iType,
                   Handle<Node> warehouse) override;
    void ReLoad(std::shared_ptr<IAssetLoadMode> assetLoadMode, Handle<IAssetLoadEvent> assetLoadEvent, int iType,
                Handle<Node> warehouse) override;
    /// Ends the load at any point; the listener hears no more of it.
    virtual void StopLoad();

    void OnDestroy() override { StopLoad(); }

private:
    Routine Run(std::shared_ptr<PackFetcher> fetcher);
    Routine LoadAssetBundle(PackFetcher& fetcher);
    /// Sets `fault` to why the pack does not open, or to nothing.
    Routine LoadAssetBundleAsync(std::string folder, std::string path, std::string& fault);
    /// Waits for the next frame once this one has had its share of loading.
    Routine PauseIfDue();
    void RegisterAssets(Pack& pack) const;
    void RegisterCopyOf(const Template& tree) const;
    void Report(int stage, int current, int total, float progress) const;
    void Fail(const std::string& error) const;
    void Finish();

    /// Set while a load holds the frame rate.
    std::optional<int> m_iOrginFrameRate;
    Handle<Node> m_wearehous;
    int m_iType = 0;
    Handle<IAssetLoadEvent> m_assetLoadEvent;
    std::shared_ptr<IAssetLoadMode> m_assetLoadMode;
    std::shared_ptr<PackFetcher> m_fetcher;
    /// Since the load last waited for a frame.
    Stopwatch m_sincePause;
};

} // namespace billiards
