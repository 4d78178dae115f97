#pragma once

#include "foundation/dispatch/DispatcherInfo.h"
#include "foundation/dispatch/Receivers.h"

namespace engine {
class Node;
}

namespace billiards {

// Both belong to the resources library.
class IAssetLoad;
class IAssetLoadMode;

/// One resource pack, or list of packs, to load.
struct ResourceData {
    /// Where and how it is found.
    std::shared_ptr<IAssetLoadMode> assetLoadMode;
    Handle<IAssetLoad> assetLoad;
    /// The node that holds the loader and the loaded objects.
    Handle<Node> wearhouses;
    /// The group under which its assets are registered.
    int iType = 0;
};

/// What a scene asks the scene base for when it starts.
struct SceneInitInfo {
    bool m_bLoadAsset = false;
    /// Loaded in this order.
    std::vector<ResourceData> m_lisResourceDataInfos;
    bool m_bInitUIAsset = false;
    std::string m_sUIAssetRootName;
    /// The group from which UI assets are taken.
    int m_iUIAssetType = 0;
    /// Also open the second game-server connection.
    bool m_bAllSockConnect = false;
    CommandList m_lisGameLogicCommand;
    MediatorList m_lisGameLogicMediator;
    /// The main transport.
    DispatcherInfo dispatcherInfo;
};

} // namespace billiards
