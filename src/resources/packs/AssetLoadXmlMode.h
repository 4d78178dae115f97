#pragma once

#include "resources/packs/AssetFileHash.h"
#include "resources/packs/IAssetLoadMode.h"

#include <map>
#include <string_view>

namespace billiards {

/// One line of a pack list.
struct AssetInfo {
    std::string assetTag;
    /// The pack's file name.
    std::string assetName;
    std::string assetPath;
};

/// A mode that answers from pack lists, which are built-in XML texts:
///
///     <AssetBundle directory="" name="" path="" zipFile="">
///       <Manifest name="" useAssetBundleManifestDependencies="" assetDecrypt="" assetFileHashName=""
///       assetBundleVer="">
///         <Asset tag="" name="" path=""/>
///
/// Later lists replace the settings that they carry and add their packs. A list without a version takes the time.
class AssetLoadXmlMode : public IAssetLoadMode {
public:
    using Names = std::vector<std::string>;

    /// Names the list to read and the tags of the packs that are wanted.
    void Init(const std::string& strFileName, Names strTagNames) { Init(Names{strFileName}, std::move(strTagNames)); }
    void Init(Names strFileNames, Names strTagNames);
    /// Reads the text of one list. Throws DataError.
    void ReadConfInfo(std::string_view text);

    /// The listed paths of each pack.
    std::map<std::string, Names> GetAssetBundleInfo() const;
    /// The distinct packs of each tag.
    std::map<std::string, Names> GetAssetBundleWithTag() const;

    void ScanningAssert() override;
    bool IsDone() const override { return m_bDone; }
    std::string GetAssetBundleDirectory() const override { return assetBundleDirectory; }
    std::string GetAssetBundleName() const override { return assetBundleName; }
    std::string GetAssetBundlePath() const override { return assetBundlePath; }
    std::string GetAssetBundleZipFile() const override { return assetBundleZipFile; }
    std::string GetAssetBundleMD5File() const override { return assetBundleMD5File; }
    std::string GetAssetBundleManifestName() const override { return assetBundleManifestName; }
    bool IsUseAssetBundleManifestDependencies() const override { return useAssetBundleManifestDependencies; }
    bool IsUseAssetFileMD5() const override { return useAssetFileMD5; }
    bool IsAssetDecrypt() const override { return assetDecrypt; }
    /// True when an exclusion contains the name, or the name ends with one.
    bool IsExcludeAssetBundle(const std::string& name) const override;
    std::string GetAssetFileHashName() const override { return assetFileHashName; }
    std::string GetAssetBundleFullPath() const override { return assetBundleFullPath; }
    std::string GetAssetBundleVer() const override { return assetBundleVer; }
    Names GetAssetBundleURL() const override { return m_lisAssetBundleURL; }
    Names GetAssetName() const override;

    void SetAssetBundleDirectory(std::string directory) { assetBundleDirectory = std::move(directory); }
    void SetAssetBundleName(std::string name) { assetBundleName = std::move(name); }
    void SetAssetBundlePath(std::string path) { assetBundlePath = std::move(path); }
    void SetAssetBundleZipFile(std::string path) { assetBundleZipFile = std::move(path); }
    void SetAssetBundleMD5File(std::string path) { assetBundleMD5File = std::move(path); }
    void SetUseAssetBundleManifestDependencies(bool use) { useAssetBundleManifestDependencies = use; }
    void SetUseAssetFileMD5(bool use) { useAssetFileMD5 = use; }
    void SetAssetDecrypt(bool shifted) { assetDecrypt = shifted; }
    void SetAssetFileHashName(std::string name) { assetFileHashName = std::move(name); }
    void SetAssetBundleFullPath(std::string folder) { assetBundleFullPath = std::move(folder); }
    void SetAssetBundleVer(std::string version) { assetBundleVer = std::move(version); }
    /// Adds a download server.
    void SetAssetBundleURL(std::string url) { m_lisAssetBundleURL.push_back(std::move(url)); }
    /// Adds an exclusion.
    void SetExcludeAssetBundle(std::string name) { m_lisExcludeAssetBundle.push_back(std::move(name)); }

private:
    bool m_bDone = false;
    Names m_strFileNames;
    Names m_strTagNames;
    std::string assetBundleDirectory;
    std::string assetBundleName;
    std::string assetBundlePath;
    std::string assetBundleZipFile;
    std::string assetBundleMD5File;
    std::string assetBundleManifestName;
    bool useAssetBundleManifestDependencies = true;
    bool useAssetFileMD5 = false;
    bool assetDecrypt = false;
    std::string assetFileHashName = AssetFileHash::kDefaultName;
    std::string assetBundleFullPath;
    std::string assetBundleVer = "1";
    Names m_lisAssetBundleURL;
    std::vector<AssetInfo> m_lisAssetInfo;
    Names m_lisExcludeAssetBundle;
};

} // namespace billiards
