#pragma once

#include "resources/packs/AssetLoadXmlMode.h"

#include <cstdint>
#include <functional>

namespace billiards {

/// What the server configuration says about downloads.
struct ResourceServers {
    /// In order of preference; empty ones are passed over.
    std::vector<std::string> urls;
    int iClientResVersion = 0;
};

/// The mode of every scene: the pack lists say which packs are wanted, and the AssetMode says where they are.
class PVN_AssetLoadXmlMode : public AssetLoadXmlMode {
public:
    enum class AssetMode : std::int32_t {
        AM_MIN = 0,
        /// As the lists say.
        AM_DEFAULE = 0,
        /// Inside the application.
        AM_STREAM_FORCE = 1,
        /// On the download servers.
        AM_DOWNLOAD = 2,
        /// Where an earlier download has put them.
        AM_LOCAL_BY_DOWNLOAD = 3,
        /// In a folder that the host names.
        AM_LOCAL_FREE_DEFINE = 4,
        AM_MAX = 5,
    };

    /// The subfolder of the persistent data folder into which packs are downloaded.
    static constexpr const char* kLocalDirectory = "Pavena_Knt_Res";
    /// The packs' path on the download servers.
    static inline std::string StrDownloadDirectory = "Kinet_Res/Version_102";
    /// Plugged in by the shell. Unset, there are no servers.
    static inline std::function<ResourceServers()> GetResourceServers;

    /// The path of a zip on the download servers.
    static std::string DownloadZipPathCombine(const std::string& strAbsulutePathFile);

    PVN_AssetLoadXmlMode();

    void SetAssetMode(AssetMode assetMode) { m_assetMode = assetMode; }
    void SetStreamAssetMode() { SetAssetMode(AssetMode::AM_STREAM_FORCE); }
    /// `bSet_URL_and_Ver` adds the configured servers. An empty `strZipFile` keeps the zip that was set before.
    void SetDownloadMode(bool bSet_URL_and_Ver, const std::string& strZipFile);
    void SetLocalByDownloadMode() { SetAssetMode(AssetMode::AM_LOCAL_BY_DOWNLOAD); }
    void SetLocalFreeMode(std::string strBundleFullPath);

    bool IsStreamAssetMode() const { return m_assetMode == AssetMode::AM_STREAM_FORCE; }
    bool IsDownloadMode() const { return m_assetMode == AssetMode::AM_DOWNLOAD; }
    bool IsLocalByDownloadMode() const { return m_assetMode == AssetMode::AM_LOCAL_BY_DOWNLOAD; }
    bool IsLocalFreeMode() const { return m_assetMode == AssetMode::AM_LOCAL_FREE_DEFINE; }
    bool IsDefaultMode() const { return m_assetMode <= AssetMode::AM_MIN || m_assetMode >= AssetMode::AM_MAX; }

    /// Chooses the game's preference for skipping the zip, and reads it.
    void Set_GameTag_Of_SkipZip(const std::string& strTag);
    /// Makes a download fetch the packs one by one; with `bNeedSave`, in later runs too.
    void SetSkipZip(bool bNeedSave);

    std::string GetAssetBundleDirectory() const override;
    std::string GetAssetBundleName() const override;
    std::string GetAssetBundlePath() const override;
    std::string GetAssetBundleZipFile() const override;
    std::string GetAssetBundleFullPath() const override;
    Names GetAssetBundleURL() const override;

private:
    AssetMode m_assetMode = AssetMode::AM_DEFAULE;
    bool m_bSkipDownloadZip = false;
    std::string m_strSkipZipTag;
};

/// The same, for packs whose manifest pack has another name.
class VX_AssetLoadXmlMode : public PVN_AssetLoadXmlMode {
public:
    std::string GetAssetBundleName() const override;
};

} // namespace billiards
