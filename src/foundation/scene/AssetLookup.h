#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Asset;
class Node;
class Sprite;
} // namespace engine

namespace billiards {

/// The way to the registries of loaded content, plugged in by the resources library. Unset, it finds nothing.
struct AssetLookup {
    /// A registered object is one or the other; a miss is neither.
    struct Found {
        std::shared_ptr<Asset> asset;
        Handle<Node> node;
    };

    static inline std::function<std::shared_ptr<Sprite>(const std::string& name)> FindAtlasSprite;
    static inline std::function<Found(int group, const std::string& name)> FindAsset;
};

} // namespace billiards
