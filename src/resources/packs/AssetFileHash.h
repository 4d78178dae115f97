#pragma once

#include <string>
#include <vector>

namespace billiards {

/// One pack in the hash store, in an MD5 list or in a download queue.
struct AssetBundleData {
    /// The record of a pack of which nothing has been fetched.
    static AssetBundleData Of(const std::string& name, std::string hash);

    std::string assetBundleName;
    /// The name of the description beside the pack.
    std::string assetBundleManifest;
    std::string assetBundleHash;
    /// In a download queue: which of the two files have arrived.
    bool assetBundleDone = false;
    bool assetBundleManifestDone = false;
};

/// Remembers which content each local pack has, so that only changed packs are fetched. The process has one store,
/// kept as XML in the pack folder; a folder ends in "/". Main thread only.
class AssetFileHash {
public:
    static constexpr const char* kDefaultName = "AssetFileHash";

    /// Replaces the store by the file's records; a missing or broken file leaves it empty.
    static void OpenAssetBundleData(const std::string& assetBundlePath, const std::string& assetBundleName);
    /// A blank record when there is none.
    static AssetBundleData GetAssetBundleData(const std::string& assetBundleName);
    static void SetAssetBundleData(const std::string& assetBundleName, const std::string& assetBundleHash);
    /// A failure is silent and keeps the old file, which at worst costs another download.
    static void SaveAssetBundleData(const std::string& assetBundlePath, const std::string& assetBundleName);
    static bool Exists(const std::string& assetBundlePath, const std::string& assetBundleName);

private:
    static inline std::vector<AssetBundleData> m_lisLocalAssetBundleData;
};

} // namespace billiards
