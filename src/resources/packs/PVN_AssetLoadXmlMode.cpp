/*
 * Answers a loader's questions about folder, names, zip and servers according to the asset mode,
 * in part from what the base class holds. The setters choose the mode and the getters work out
 * their answer at each call, so a change of mode shows at once. Whether a download uses its zip
 * hangs on a flag that is read from the preferences on construction and on each change of tag.
 */
#include "resources/packs/PVN_AssetLoadXmlMode.h"

#include "engine/packs/PackManifest.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "foundation/Engine.h"

#include <filesystem>

namespace billiards {
namespace {

constexpr const char* kSkipZipKey = "is_skip_zip";
constexpr const char* kZipFailedKey = "down_zip_exception";

} // namespace

std::string PVN_AssetLoadXmlMode::DownloadZipPathCombine(const std::string& strAbsulutePathFile) {
    return StrDownloadDirectory + "/" + strAbsulutePathFile;
}

PVN_AssetLoadXmlMode::PVN_AssetLoadXmlMode() {
    Set_GameTag_Of_SkipZip({});
}

void PVN_AssetLoadXmlMode::SetDownloadMode(bool bSet_URL_and_Ver, const std::string& strZipFile) {
    SetAssetMode(AssetMode::AM_DOWNLOAD);
    // Servers are added to those already set, while the version replaces the earlier one.
    if (bSet_URL_and_Ver && GetResourceServers) {
        const ResourceServers servers = GetResourceServers();
        for (const std::string& url : servers.urls)
            if (!url.empty())
                SetAssetBundleURL(url);
        SetAssetBundleVer(std::to_string(servers.iClientResVersion));
    }
    if (!strZipFile.empty())
        SetAssetBundleZipFile(strZipFile);
}

void PVN_AssetLoadXmlMode::SetLocalFreeMode(std::string strBundleFullPath) {
    SetAssetMode(AssetMode::AM_LOCAL_FREE_DEFINE);
    SetAssetBundleFullPath(std::move(strBundleFullPath));
}

void PVN_AssetLoadXmlMode::Set_GameTag_Of_SkipZip(const std::string& strTag) {
    // The tag "cg" gives "cg_is_skip_zip". The flag is then set afresh from the preferences, so a
    // SetSkipZip that was not saved is lost if it came before this call. The second key counts
    // whatever the tag.
    m_strSkipZipTag = strTag.empty() ? kSkipZipKey : strTag + "_" + kSkipZipKey;
    m_bSkipDownloadZip = Preferences::GetInt(m_strSkipZipTag) > 0 || Preferences::GetInt(kZipFailedKey) == 1;
}

void PVN_AssetLoadXmlMode::SetSkipZip(bool bNeedSave) {
    if (!m_bSkipDownloadZip && bNeedSave && Preferences::GetInt(m_strSkipZipTag) <= 0) {
        Preferences::SetInt(m_strSkipZipTag, 1);
        Preferences::Save();
    }
    m_bSkipDownloadZip = true;
}

std::string PVN_AssetLoadXmlMode::GetAssetBundleDirectory() const {
    if (IsDownloadMode())
        return kLocalDirectory;
    return IsDefaultMode() || IsLocalFreeMode() ? AssetLoadXmlMode::GetAssetBundleFullPath() : std::string();
}

std::string PVN_AssetLoadXmlMode::GetAssetBundleName() const {
    if (IsDefaultMode())
        return AssetLoadXmlMode::GetAssetBundleName();
    return std::string(IsStreamAssetMode() ? "StreamingAssets" : PackManifest::kPackName);
}

std::string PVN_AssetLoadXmlMode::GetAssetBundlePath() const {
    if (IsDefaultMode())
        return AssetLoadXmlMode::GetAssetBundlePath();
    // This is no folder marker, and that is how PackFetcher tells a remote load.
    if (IsDownloadMode())
        return StrDownloadDirectory;
    return IsStreamAssetMode() ? kStreamingAssetsPath : kPersistentDataPath;
}

std::string PVN_AssetLoadXmlMode::GetAssetBundleZipFile() const {
    // In default mode the skip flag has no say.
    const bool usesZip = IsDefaultMode() || (IsDownloadMode() && !m_bSkipDownloadZip);
    return usesZip ? AssetLoadXmlMode::GetAssetBundleZipFile() : std::string();
}

std::string PVN_AssetLoadXmlMode::GetAssetBundleFullPath() const {
    // PackFetcher builds the same folder in download mode from GetAssetBundleDirectory, so packs
    // fetched then are found now.
    if (IsLocalByDownloadMode())
        return std::filesystem::path(Paths::PersistentData()) / kLocalDirectory;
    return IsDefaultMode() || IsLocalFreeMode() ? AssetLoadXmlMode::GetAssetBundleFullPath() : std::string();
}

PVN_AssetLoadXmlMode::Names PVN_AssetLoadXmlMode::GetAssetBundleURL() const {
    return IsStreamAssetMode() ? Names() : AssetLoadXmlMode::GetAssetBundleURL();
}

std::string VX_AssetLoadXmlMode::GetAssetBundleName() const {
    return IsDefaultMode() || IsStreamAssetMode() ? PVN_AssetLoadXmlMode::GetAssetBundleName() : "VX_AssetBundles_CG";
}

} // namespace billiards
