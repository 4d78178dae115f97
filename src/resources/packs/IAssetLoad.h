#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"
#include "resources/packs/IAssetLoadMode.h"

namespace billiards {

/// The stages that a loader reports.
struct LoadStage {
    /// The MD5 list or the zip.
    static constexpr int kFetching = 0;
    static constexpr int kCopyingZip = 1;
    static constexpr int kExtractingZip = 2;
    static constexpr int kManifest = 3;
    static constexpr int kDownloadingPacks = 4;
    static constexpr int kLoadingPacks = 5;
};

/// Hears how a load goes. Any of these may reload, stop or destroy the loader; none is called from inside StartLoad.
class IAssetLoadEvent {
public:
    virtual ~IAssetLoadEvent() = default;

    /// `iType` is a LoadStage, of which (iCurrentNum + fProgress) / iTotalNum is done.
    virtual void SetCurrentProcess(int iType, int iCurrentNum, int iTotalNum, float fProgress) = 0;
    /// The load has stopped.
    virtual void LoadAssetError(const std::string& error) = 0;
    /// Everything is registered.
    virtual void LoadAssetFinal() = 0;
};

/// Loads the packs of one resource entry into the asset group `iType`, with their nodes under `warehouse`.
class IAssetLoad {
public:
    virtual ~IAssetLoad() = default;

    /// Returns at once; the outcome reaches the listener on a later frame.
    virtual void StartLoad(std::shared_ptr<IAssetLoadMode> assetLoadMode, Handle<IAssetLoadEvent> assetLoadEvent,
                           int iType, Handle<Node> warehouse) = 0;
    /// Stops the load under way and starts again.
    virtual void ReLoad(std::shared_ptr<IAssetLoadMode> assetLoadMode, Handle<IAssetLoadEvent> assetLoadEvent,
                        int iType, Handle<Node> warehouse) = 0;
};

} // namespace billiards
