/*
 * Formats money, nicknames and IDs for display, shifts sorting orders through a node tree, and
 * puts a sprite on an image by name. Money is split into a sign and digit groups before a layout
 * is chosen. The sprite search tries the atlas, then the shared cache, then the game assets, and a
 * hit in the last is cached for later calls.
 */
#include "foundation/util/CommonMethod.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Utf8.h"
#include "foundation/scene/AssetLookup.h"
#include "foundation/scene/CacheManage.h"
#include "foundation/util/ImageTools.h"
#include "foundation/util/Strings.h"

#include <fmt/core.h>

namespace billiards {
namespace {

// Indexed by MoneyDigits::Thousands(). A 64-bit magnitude has at most 19 digits, so the index ends
// at 6.
constexpr const char* g_strUnit[] = {"", "K", "M", "B", "T", "MB", "MT"};
constexpr int kGameAssetGroup = 2;

std::string CompactMoney(const MoneyDigits& digits, int type) {
    std::string decimals;
    if (digits.Thousands() > 0 && type == MoneyFormat::kCompact) {
        // 1,200,000 has the next digits 200: two are kept, then the trailing zero goes, giving
        // 1.2M. For 00 the search returns npos, npos + 1 wraps to 0 and everything is erased,
        // giving 1M.
        decimals = digits.Next().substr(0, 2);
        decimals.erase(decimals.find_last_not_of('0') + 1);
    } else if (digits.Thousands() > 0 && type == MoneyFormat::kThreeDigits) {
        // Lead and decimals make three digits together, so a three-digit lead leaves none and the
        // point is dropped.
        decimals = digits.Next().substr(0, 3 - digits.Lead().size());
    }
    return digits.Lead() + (decimals.empty() ? "" : "." + decimals) + g_strUnit[digits.Thousands()];
}

template <class Sorted>
void LiftOrder(const Node& node, int by) {
    if (const auto sorted = node.GetComponent<Sorted>())
        sorted->SetSortingOrder(sorted->GetSortingOrder() + by);
}

std::shared_ptr<Sprite> SpriteFromCache(const std::string& name) {
    const CacheManage& cache = CacheManage::GetInstance();
    const auto texture = cache.GetCache<Texture>(name);
    if (!texture)
        return nullptr;
    // A texture does not know its density, and art made at twice its size would come back twice as large.
    const auto origin = cache.GetCache<Sprite>(name);
    return ImageTools::WholeSprite(texture, origin ? origin->PixelsPerUnit() : 1);
}

std::shared_ptr<Sprite> SpriteFromGameAssets(const std::string& name, bool copy) {
    const auto asset = AssetLookup::FindAsset ? AssetLookup::FindAsset(kGameAssetGroup, name).asset : nullptr;
    std::shared_ptr<Sprite> sprite;
    if (const auto found = std::dynamic_pointer_cast<Sprite>(asset))
        sprite = copy ? std::make_shared<Sprite>(*found) : found;
    else if (const auto texture = std::dynamic_pointer_cast<Texture>(asset))
        sprite =
            ImageTools::WholeSprite(copy ? std::make_shared<Texture>(texture->Pixels(), texture->Options()) : texture);
    else
        return nullptr;
    // Both go under one name, so that SpriteFromCache finds the texture and can read the density
    // from the sprite.
    CacheManage::GetInstance().AddCache(name, sprite->GetTexture());
    CacheManage::GetInstance().AddCache(name, sprite);
    return sprite;
}

} // namespace

std::string CommonMethod::MoneyString(std::int64_t liMoney, int iType, bool) {
    const MoneyDigits digits(liMoney);
    // MoneyDigits holds only the magnitude, so the sign is put back here: -1500 gives -1.5K in the
    // compact form.
    const std::string sign = liMoney < 0 ? "-" : "";
    switch (iType) {
    case MoneyFormat::kCompact:
    case MoneyFormat::kWholeUnits:
    case MoneyFormat::kThreeDigits: return sign + CompactMoney(digits, iType);
    case MoneyFormat::kCommas: return sign + digits.Grouped(',');
    case MoneyFormat::kDots: return sign + digits.Grouped('.');
    default: return sign + digits.All();
    }
}

std::string CommonMethod::GetHideNickName(std::string_view strNickName) {
    constexpr std::size_t kLongestWholeName = 8;
    constexpr std::size_t kShortenedLength = 5;
    const std::string_view name = Trim(strNickName);
    const std::string_view word = Trim(name.substr(0, name.find(' ')));
    if (word.empty())
        return "*******";
    // Counted and cut in decoded characters, not bytes, so a multi-byte one is not split:
    // Alexander has nine and becomes Alexa...
    const std::u32string characters = DecodeUtf8(word);
    return characters.size() <= kLongestWholeName ? std::string(word)
                                                  : EncodeUtf8(characters.substr(0, kShortenedLength)) + "...";
}

std::string CommonMethod::GetHideIDString(int iID) {
    // Padding to at least four keeps the substr start from underflowing: 42 gives ******42 and
    // 1234567 gives ****4567.
    const std::string padded = fmt::format("{:*>4}", iID);
    return "****" + padded.substr(padded.size() - 4);
}

void CommonMethod::AjustOrder(Handle<Node> node) {
    if (!node || !node->Parent())
        return;
    if (const auto canvas = node->Parent()->GetComponent<Canvas>())
        AjustOrder(node, canvas->GetSortingOrder());
}

// The same amount is added at every depth, which keeps the differences inside the tree. Calls add
// up, so a second one lifts the nodes again.
void CommonMethod::AjustOrder(Handle<Node> node, int iBaseOrder) {
    if (!node)
        return;
    LiftOrder<Canvas>(*node, iBaseOrder);
    LiftOrder<SortingGroup>(*node, iBaseOrder);
    LiftOrder<Renderer>(*node, iBaseOrder);
    if (const auto mask = node->GetComponent<SpriteMask>()) {
        mask->SetFrontSortingOrder(mask->GetFrontSortingOrder() + iBaseOrder);
        mask->SetBackSortingOrder(mask->GetBackSortingOrder() + iBaseOrder);
    }
    for (const auto& child : node->ChildList())
        AjustOrder(child.get(), iBaseOrder);
}

void CommonMethod::ChangeSpriteFromAssets(Handle<Image> image, const std::string& strSpriteName, bool bAutoAjustSize,
                                          bool bNewOne) {
    if (!image)
        return;
    auto sprite = AssetLookup::FindAtlasSprite ? AssetLookup::FindAtlasSprite(strSpriteName) : nullptr;
    const bool fromAtlas = sprite != nullptr;
    if (!sprite)
        sprite = SpriteFromCache(strSpriteName);
    // The last source, so bNewOne has no effect on a name found in the atlas or the cache.
    if (!sprite)
        sprite = SpriteFromGameAssets(strSpriteName, bNewOne);
    if (!sprite)
        return;
    // An atlas sprite is part of a larger texture, so its own size counts. Otherwise the texture
    // size is divided by the density: 200 by 100 at 2 gives 100 by 50.
    if (bAutoAjustSize)
        image->GetNode().SetSize(fromAtlas ? sprite->Size() : sprite->GetTexture()->Size() / sprite->PixelsPerUnit());
    image->SetSprite(std::move(sprite));
}

} // namespace billiards
