#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Node.h"
#include "foundation/scene/AssetLookup.h"

namespace billiards {

/// The registry of loaded objects by group and name, and the operations on pack files. Main thread only.
class AssetUtil {
public:
    /// Replaces the object of that name. An empty name or object stores nothing, but still makes the group.
    static void SetAsset(int iType, const std::string& strKey, std::shared_ptr<Asset> asset);
    static void SetAsset(int iType, const std::string& strKey, Handle<Node> node);

    /// The registered object itself. A miss logs one warning.
    static AssetLookup::Found GetAsset(int iType, const std::string& strKey);
    /// Null too when the object is of another class.
    template <class T>
    static std::shared_ptr<T> GetAsset(int iType, const std::string& strKey) {
        return std::dynamic_pointer_cast<T>(GetAsset(iType, strKey).asset);
    }
    /// A template of a pack is registered as an inactive node under its holder: use that one, or Clone it.
    static Handle<Node> GetNode(int iType, const std::string& strKey) { return GetAsset(iType, strKey).node; }
    /// The same, but throws when it is missing.
    static Handle<Node> RequireNode(int iType, const std::string& strKey);

    /// Empties a group, destroys its nodes at the end of the frame and closes every pack.
    static void DestroyAsset(int iType);
    /// Removes all groups, destroys their nodes at once and closes every pack.
    static void DestoryAsset();
    /// Closes every pack; an asset that nothing else holds goes with it.
    static void DestroyUnusedAssets();

    /// No lookup uses it. It returns to -1 when its group is destroyed.
    static void SetDefaultAssetType(int iDefaultType);
    static int GetDefaultAssetType();

    // In these, the folder ends in "/".

    /// Makes missing folders, and leaves the old file if it fails. Throws std::system_error.
    static void SaveAssetBundle(ByteView assetBundleData, const std::string& assetBundlePath,
                                const std::string& assetBundleName);
    /// A failure is logged as a warning.
    static void Delete(const std::string& assetBundlePath, const std::string& assetBundleName);
    static bool Exists(const std::string& assetBundlePath, const std::string& assetBundleName);
    /// The file's MD5 in lower case; "1111" when it is missing, "2222" when it cannot be read.
    static std::string GetAssetHash(const std::string& assetBundlePath, const std::string& assetBundleName);
};

} // namespace billiards
