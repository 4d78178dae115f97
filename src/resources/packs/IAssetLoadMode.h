#pragma once

#include <string>
#include <vector>

namespace billiards {

/// Tells a loader which packs one resource entry wants, and where they are.
class IAssetLoadMode {
public:
    /// The folder markers that GetAssetBundlePath may answer.
    static constexpr const char* kStreamingAssetsPath = "streamingAssetsPath";
    static constexpr const char* kPersistentDataPath = "persistentDataPath";
    static constexpr const char* kTemporaryCachePath = "temporaryCachePath";

    virtual ~IAssetLoadMode() = default;

    /// Reads the pack lists. Throws DataError, which names the list, for one that is missing or broken.
    virtual void ScanningAssert() = 0;
    /// Whether the lists have been read.
    virtual bool IsDone() const = 0;
    /// The subfolder of the local base folder.
    virtual std::string GetAssetBundleDirectory() const = 0;
    /// The file name of the manifest pack.
    virtual std::string GetAssetBundleName() const = 0;
    /// A folder marker, or else the packs' path on the download servers.
    virtual std::string GetAssetBundlePath() const = 0;
    /// The relative path of a zip of the packs; empty for none.
    virtual std::string GetAssetBundleZipFile() const = 0;
    /// The relative path of an MD5 list; empty for none.
    virtual std::string GetAssetBundleMD5File() const = 0;
    /// The name of the manifest inside the manifest pack.
    virtual std::string GetAssetBundleManifestName() const = 0;
    /// Whether packs are loaded after their dependencies, and not just as listed.
    virtual bool IsUseAssetBundleManifestDependencies() const = 0;
    /// Whether the MD5 list is compared with the local files themselves, and not with the hash store.
    virtual bool IsUseAssetFileMD5() const = 0;
    /// Whether pack files start at the offset that AssetAesDec gives.
    virtual bool IsAssetDecrypt() const = 0;
    /// Whether that pack is never loaded.
    virtual bool IsExcludeAssetBundle(const std::string& assetBundleName) const = 0;
    /// The file name of the hash store.
    virtual std::string GetAssetFileHashName() const = 0;
    /// An absolute local folder, which wins over the base folder and its subfolder; empty for none.
    virtual std::string GetAssetBundleFullPath() const = 0;
    /// The version that every request carries.
    virtual std::string GetAssetBundleVer() const = 0;
    /// The download servers, in order of preference.
    virtual std::vector<std::string> GetAssetBundleURL() const = 0;
    /// The names of the wanted packs; a name may repeat.
    virtual std::vector<std::string> GetAssetName() const = 0;
};

} // namespace billiards
