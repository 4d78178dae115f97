#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace engine {

/// The list of all packs, which the manifest pack holds as its one asset.
class PackManifest {
public:
    /// What the packer calls the manifest pack and the asset inside it.
    static constexpr std::string_view kPackName = "AssetBundles";
    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    /// Beside every pack lies a description of it, named like the pack with this ending.
    static constexpr std::string_view kDescriptionSuffix = ".manifest";

    struct Item {
        std::string name;
        /// The MD5 of the pack's file, as 32 lower-case hexadecimal digits.
        std::string hash;
        /// Direct and indirect ones, each after those that it needs.
        std::vector<std::string> dependencies;
        /// Comes with the application; the others are downloaded.
        bool installed = true;
    };

    std::vector<Item> packs;

    /// Reads the bytes of a manifest pack. Throws DataError when they are damaged, lack that asset, or name a pack
    /// that would lie outside the pack folder.
    static PackManifest Read(ByteView manifestPack, std::string_view assetName = kAssetName);
    /// The same from a file; the error text begins with the path.
    static PackManifest ReadFrom(const std::string& path, std::string_view assetName = kAssetName);
    Bytes Write() const;

    /// Null when there is no such pack.
    const Item* Find(std::string_view name) const;
};

/// Whether a relative path stays inside the folder that it is joined to.
bool StaysInsideFolder(std::string_view path);

} // namespace engine
