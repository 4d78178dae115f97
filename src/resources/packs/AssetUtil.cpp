/*
 * Keeps loaded assets and nodes in numbered groups, each object under a name, and writes, deletes
 * and hashes pack files on disk. Both setters end in StoreInGroup, and the lookups share one
 * search that answers an empty result on a miss. The groups are a service of the current World, so
 * the registry that a call sees depends on which world is current. Where groups are destroyed, the
 * packs are closed after the registry has dropped its own references.
 */
#include "resources/packs/AssetUtil.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/packs/Pack.h"
#include "engine/scene/World.h"
#include "foundation/util/FileTools.h"
#include "foundation/wire/Crypto.h"

#include <filesystem>
#include <map>

namespace billiards {
namespace {

constexpr int kNoAssetGroup = -1;
// An MD5 in hex has 32 digits, so neither marker can equal a real one: a comparison with a listed
// MD5 finds a missing or unreadable file changed.
constexpr const char* kMissingFileHash = "1111";
constexpr const char* kUnreadableFileHash = "2222";

using AssetGroup = std::map<std::string, AssetLookup::Found>;

/// Lives in the world, so that no texture or sound outlasts its device.
struct AssetGroups : Service {
    static AssetGroups& Current() { return World::Current().Get<AssetGroups>(); }

    int m_iDefaultType = kNoAssetGroup;
    std::map<int, AssetGroup> m_dicAssets;
};

void StoreInGroup(int iType, const std::string& strKey, AssetLookup::Found object) {
    // The subscript makes the group even if nothing is stored, so a later lookup in it warns of
    // the name and not of the group.
    AssetGroup& group = AssetGroups::Current().m_dicAssets[iType];
    if (!strKey.empty() && (object.asset || object.node))
        group[strKey] = std::move(object);
}

} // namespace

void AssetUtil::SetAsset(int iType, const std::string& strKey, std::shared_ptr<Asset> asset) {
    StoreInGroup(iType, strKey, {std::move(asset), nullptr});
}

void AssetUtil::SetAsset(int iType, const std::string& strKey, Handle<Node> node) {
    StoreInGroup(iType, strKey, {nullptr, std::move(node)});
}

AssetLookup::Found AssetUtil::GetAsset(int iType, const std::string& strKey) {
    const auto& groups = AssetGroups::Current().m_dicAssets;
    const auto group = groups.find(iType);
    if (group == groups.end()) {
        Log::Warning("AssetUtil GetAsset() iType={} not exists", iType);
        return {};
    }
    const auto entry = group->second.find(strKey);
    if (entry == group->second.end()) {
        Log::Warning("AssetUtil GetAsset() strKey={} not exists", strKey);
        return {};
    }
    if (!entry->second.asset && !entry->second.node)
        Log::Warning("AssetUtil GetAsset() asset not exists");
    return entry->second;
}

Handle<Node> AssetUtil::RequireNode(int iType, const std::string& strKey) {
    Handle<Node> node = GetNode(iType, strKey);
    if (!node)
        throw std::runtime_error("The template " + strKey + " has not been loaded");
    return node;
}

void AssetUtil::DestroyAsset(int iType) {
    AssetGroups& registry = AssetGroups::Current();
    const auto group = registry.m_dicAssets.find(iType);
    // With no such group the packs stay open.
    if (group == registry.m_dicAssets.end())
        return;
    // The exchange empties the live map before the first Destroy. The taken entries go at the end
    // of the loop, so their asset references are gone before the packs close. The emptied group
    // itself stays and can be filled again.
    for (const auto& [name, object] : std::exchange(group->second, {}))
        if (object.node)
            object.node->Destroy();
    DestroyUnusedAssets();
    if (iType == registry.m_iDefaultType)
        registry.m_iDefaultType = kNoAssetGroup;
}

void AssetUtil::DestoryAsset() {
    AssetGroups& registry = AssetGroups::Current();
    // Collect first: a node's teardown may look up or register objects.
    std::vector<Handle<Node>> nodes;
    for (const auto& [type, group] : registry.m_dicAssets)
        for (const auto& [name, object] : group)
            nodes.push_back(object.node);
    for (const Handle<Node>& node : nodes)
        if (node)
            node->DestroyNow();
    // Cleared after the teardowns, so that whatever they registered meanwhile goes too.
    registry.m_dicAssets.clear();
    DestroyUnusedAssets();
    registry.m_iDefaultType = kNoAssetGroup;
}

void AssetUtil::DestroyUnusedAssets() {
    Pack::CloseAll();
}

void AssetUtil::SetDefaultAssetType(int iDefaultType) {
    AssetGroups::Current().m_iDefaultType = iDefaultType;
}

int AssetUtil::GetDefaultAssetType() {
    return AssetGroups::Current().m_iDefaultType;
}

void AssetUtil::SaveAssetBundle(ByteView assetBundleData, const std::string& assetBundlePath,
                                const std::string& assetBundleName) {
    ReplaceFile(assetBundlePath + assetBundleName, assetBundleData);
}

void AssetUtil::Delete(const std::string& assetBundlePath, const std::string& assetBundleName) {
    std::error_code error;
    // With an error code, remove does not throw; a file that is already gone is no error and logs
    // nothing.
    std::filesystem::remove(assetBundlePath + assetBundleName, error);
    if (error)
        Log::Warning("AssetUtil Delete Exception :{}", error.message());
}

bool AssetUtil::Exists(const std::string& assetBundlePath, const std::string& assetBundleName) {
    return FileTools::Exists(assetBundlePath + assetBundleName);
}

std::string AssetUtil::GetAssetHash(const std::string& assetBundlePath, const std::string& assetBundleName) {
    if (!Exists(assetBundlePath, assetBundleName))
        return kMissingFileHash;
    if (const std::optional<Bytes> file = ReadFile(assetBundlePath + assetBundleName))
        return Md5Hex(*file);
    Log::Warning("AssetUtil GetAssetHash Exception :Cannot read {}{}", assetBundlePath, assetBundleName);
    return kUnreadableFileHash;
}

} // namespace billiards
