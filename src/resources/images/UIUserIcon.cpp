/*
 * Shows a user's picture, with a fallback sprite until it is there. The four-argument SetUserIcon
 * takes the address from the caller or from a file kept per user, or asks for it by message once
 * the stored one has expired. The one-argument form requests the picture, and the result arrives
 * in CallBackRawImageDownLoad. The two-argument form stores an address and its expiry time on disk
 * and leaves the display alone.
 */
#include "resources/images/UIUserIcon.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/util/Tools.h"
#include "resources/registries/UISpriteAtlas.h"

namespace billiards {
namespace {

constexpr std::size_t kShortestIconAddress = 5;
// 172800 seconds: an address stored at time 1000000 is used up to and including 1172800.
constexpr int kAddressLifeSeconds = 48 * 60 * 60;
// Differs from kFileReady, so the callback takes its fallback branch.
constexpr int kShowFallback = -1;

std::string IconFolder() {
    return Tools::GetCacheResPath() + "/head_file/";
}

std::string AddressFile(int userId) {
    return IconFolder() + std::to_string(userId) + "_3d_url.dat";
}

std::string ExpiryFile(int userId) {
    return IconFolder() + std::to_string(userId) + "_uico_url_get_time.dat";
}

std::shared_ptr<Sprite> FallbackSprite(int showId) {
    // Show id 7 looks for "pvn_tx_show_7"; if there is none, number 0 serves.
    const auto chosen = UISpriteAtlas::GetSprite("pvn_tx_show_" + std::to_string(showId));
    return chosen ? chosen : UISpriteAtlas::GetSprite("pvn_tx_show_0");
}

} // namespace

void UIUserIcon::SetUserIcon(int iUserID, const std::string& strImgUrl, int iShowID, Vector2 vecSizeDelta) {
    m_iUserID = iUserID;
    m_strImgUrl = strImgUrl;
    m_iShowID = iShowID;
    m_vecSizeDelta = vecSizeDelta;
    // Needs the show id and size set above. It replaces the previous user's picture at once, and
    // for an id of 0 or less it is all that happens.
    ShowFallback();
    if (iUserID <= 0)
        return;
    // Without an expiry file the time reads as 0, which has long passed, so a user with no stored
    // address is asked for.
    if (strImgUrl.size() >= kShortestIconAddress)
        SetUserIcon(strImgUrl);
    else if (UIRawImageDownLoad::GetTime(ExpiryFile(iUserID)) < Tools::GetTimeStamp())
        AskForAddress();
    else
        SetUserIcon(UIRawImageDownLoad::GetUrl(AddressFile(iUserID)));
}

void UIUserIcon::SetUserIcon(const std::string& strImgUrl) {
    m_strImgUrl = strImgUrl;
    if (m_strImgUrl.size() < kShortestIconAddress)
        return ShowFallback();
    // The file name depends on the user alone, so a new address takes effect once the cached file
    // is stale.
    UIRawImageDownLoad::Load(std::to_string(m_iUserID) + "_3d_img.dat", m_strImgUrl, IconFolder(), this);
}

void UIUserIcon::SetUserIcon(int iUserID, const std::string& strImgUrl) {
    UIRawImageDownLoad::SetTime(ExpiryFile(iUserID), Tools::GetTimeStamp() + kAddressLifeSeconds);
    UIRawImageDownLoad::SetUrl(AddressFile(iUserID), strImgUrl);
}

void UIUserIcon::CallBackRawImageDownLoad(int result, const std::string& path, const std::string&) {
    const Handle<Image> image = imageHead ? imageHead : GetNode().GetComponent<Image>();
    if (!image)
        return;
    image->SetSprite(result == kFileReady ? UIRawImageDownLoad::GetSprite(path) : FallbackSprite(m_iShowID));
    image->GetNode().SetSize(m_vecSizeDelta);
}

void UIUserIcon::Describe(Fields& fields) {
    fields.Add("imageHead", imageHead);
}

void UIUserIcon::ShowFallback() {
    CallBackRawImageDownLoad(kShowFallback, {}, {});
}

void UIUserIcon::AskForAddress() {
    const std::string message = "getUserUrl";
    const UrlRequest request{this, m_iUserID};
    if (HttpDispatcherKey)
        InsideMsgUtil::SendInsideMsg(message, request, HttpDispatcherKey());
    else
        InsideMsgUtil::SendInsideMsg(message, request);
}

} // namespace billiards
