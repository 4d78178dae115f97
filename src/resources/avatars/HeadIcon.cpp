/*
 * Fills an avatar image from the texture cache, the user's file on disk, a download or a built-in
 * sprite, tried in that order. SetHeadIconInfo drops earlier loading, then ChooseSource sets
 * m_bSaveImg and m_strWWWURL, which decide the path. Disk and net both end in OnPictureLoaded,
 * which caches and shows the texture and writes a download to disk.
 */
#include "resources/avatars/HeadIcon.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "foundation/scene/CacheManage.h"
#include "foundation/util/CommonMethod.h"
#include "foundation/util/FileTools.h"
#include "foundation/util/ImageTools.h"
#include "foundation/util/Strings.h"
#include "resources/avatars/HeadIcon_Manage.h"
#include "resources/registries/UISpriteAtlas.h"

#include <filesystem>

namespace billiards {
namespace {

constexpr int kAvatarAssetGroup = 2;
// The disk load is scheduled under this name so that AbandonLoading can cancel it.
constexpr std::string_view kCacheLoadCall = "LoadLocalImg";

bool CanBeAvatarAddress(std::string_view text) {
    constexpr std::size_t kShortestAddress = 11;
    return text.size() >= kShortestAddress;
}

} // namespace

void HeadIcon::OnCreate() {
    // If the child is missing, an image given earlier stays, since an empty handle is ignored.
    SetHeadIconImg(GetNode().Find<Image>("ImgHeadIcon"));
}

void HeadIcon::SetHeadIconImg(Handle<Image> imgHeadIcon) {
    if (imgHeadIcon)
        m_imgHeadIcon = std::move(imgHeadIcon);
}

void HeadIcon::SetHeadIconInfo(int iUserID, const std::string& strDownloadURL) {
    // Has to come before m_iUserID changes: a late answer for the previous user would be cached
    // and shown under the new id.
    AbandonLoading();
    UISpriteAtlas::AddSpriteAtlas("common_ui", kAvatarAssetGroup);
    m_iUserID = iUserID;
    // The key is the user id alone, so a hit is shown without comparing addresses.
    if (auto cached = CacheManage::GetInstance().GetCache<Texture>(std::to_string(iUserID)))
        return ShowTexture(std::move(cached));

    // "3" gives show id 3 and an empty address, yet a picture on disk still wins over built-in
    // avatar 3.
    const std::optional<int> showId = ParseDecimal<int>(strDownloadURL);
    m_iShowID = showId.value_or(0);
    ChooseSource(showId ? std::string() : strDownloadURL);
    if (!CanBeAvatarAddress(m_strWWWURL)) {
        ShowBuiltInAvatar();
    } else if (m_bSaveImg) {
        m_downloader = &HeadIcon_Manage::GetInstance();
        m_iDownloadIndex =
            m_downloader->DownLoadHeadIconByNet(m_strWWWURL, std::bind_front(&HeadIcon::OnPictureLoaded, this));
    } else {
        Log::Info("LoadLocalImg = {}", m_strWWWURL);
        // A timed call, since panels are often filled in before they are shown.
        CallAfter(0, std::bind_front(&HeadIcon::LoadLocalImg, this), kCacheLoadCall);
    }
}

void HeadIcon::ClearHeadIcon(const std::string& strDefaultImg) {
    AbandonLoading();
    if (!strDefaultImg.empty())
        CommonMethod::ChangeSpriteFromAssets(m_imgHeadIcon, strDefaultImg);
    else if (m_imgHeadIcon)
        m_imgHeadIcon->SetSprite(nullptr);
}

void HeadIcon::RemoveDownLocadCallBack() {
    // Indexes count from 1 and -1 means that no request is waiting, so a second call withdraws
    // nothing.
    if (m_iDownloadIndex > 0 && m_downloader)
        m_downloader->RemoveDownLoad(m_iDownloadIndex);
    m_iDownloadIndex = -1;
}

void HeadIcon::AbandonLoading() {
    RemoveDownLocadCallBack();
    CancelCalls(kCacheLoadCall);
}

// The picture on disk serves unless it is known to come from another address.
void HeadIcon::ChooseSource(const std::string& address) {
    const std::string folder = Paths::PersistentData() + "/Kinet_HeadIcon";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    m_strLocalName = fmt::format("{}/headicon_{}.dat", folder, m_iUserID);
    m_strLastDownURLFile = fmt::format("{}/headicon_{}_url.dat", folder, m_iUserID);

    // With a picture saved from address A, a request for A or for an empty address reads the file,
    // and one for B downloads.
    const std::optional<Bytes> origin = CanBeAvatarAddress(address) ? ReadFile(m_strLastDownURLFile) : std::nullopt;
    m_bSaveImg = !FileTools::Exists(m_strLocalName) || (origin && AsText(*origin) != address);
    m_strWWWURL = m_bSaveImg ? address : "file://" + m_strLocalName;
}

void HeadIcon::LoadLocalImg() {
    // Passes no bytes, and m_bSaveImg is false on this path, so nothing is written back.
    if (const std::optional<Bytes> file = ReadFile(m_strLocalName))
        OnPictureLoaded(HeadIcon_Manage::DecodePicture(*file), {});
}

void HeadIcon::OnPictureLoaded(const std::shared_ptr<Texture>& texture, ByteView byteData) {
    m_iDownloadIndex = -1;
    if (!texture) {
        // Bytes that are no usable picture are kept as well: the next request for this address
        // finds them, fails to decode them and shows the built-in avatar without another download.
        // A failed fetch has no bytes, so it is tried again.
        if (m_bSaveImg && !byteData.empty())
            SaveToDisk(byteData);
        return ShowBuiltInAvatar();
    }
    CacheManage::GetInstance().AddCache(std::to_string(m_iUserID), texture);
    if (m_bSaveImg)
        SaveToDisk(texture->Pixels().EncodePng());
    ShowTexture(texture);
}

void HeadIcon::SaveToDisk(ByteView picture) const {
    try {
        // The picture goes first, so that the address is not recorded when writing its picture
        // fails.
        ReplaceFile(m_strLocalName, picture);
        ReplaceFile(m_strLastDownURLFile, AsBytes(m_strWWWURL));
    } catch (const std::system_error& error) {
        Log::Error("Exception={}", error.what());
    }
}

void HeadIcon::ShowTexture(std::shared_ptr<Texture> texture) {
    if (m_imgHeadIcon)
        m_imgHeadIcon->SetSprite(ImageTools::WholeSprite(std::move(texture)));
}

void HeadIcon::ShowBuiltInAvatar() {
    // Show id 3 gives "TS_lob_grxx_xgtx_tx_03"; if the atlas lacks that sprite, the fixed name
    // serves.
    const std::string name = fmt::format("TS_lob_grxx_xgtx_tx_0{0}", m_iShowID);
    CommonMethod::ChangeSpriteFromAssets(m_imgHeadIcon, UISpriteAtlas::GetSprite(name) ? name : "DG_grxx_tx_101");
}

} // namespace billiards
