#include "shell/config/ShopProfiles.h"

#include "foundation/util/Tools.h"
#include "resources/readers/ConfFileReader.h"
#include "shell/config/ConfigSource.h"
#include "shell/data/GDUtil.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr int kMaxProductsInAList = 100;

// The number of each kind's first, or only, section.
constexpr int kChargeSection = 0;
constexpr int kRecallSection = 901;
constexpr int kThreeChoiceSection = 911;
constexpr int kVipSection = 998;
constexpr int kTxscSection = 999;
constexpr int kActivitySection = 1001;

std::string ShopName(int language) {
    return "game_shop_" + std::to_string(language < 0 ? GDUtil::globalParams()->m_iLanguageType : language);
}

ProductInfo ReadProduct(const ConfFileReader& reader, int number) {
    const std::string section = std::to_string(number);
    const auto text = [&](const char* key) { return reader.GetString(section, key); };
    const auto ids = [&](const char* key) { return Tools::splitStrToIntArr(text(key), ","); };
    return {.iID = number,
            .szChargeID = text("charge_id"),
            .szPrice = text("price"),
            .szShowPrice = text("show_price"),
            .szGetMoney = text("get_money"),
            .szGetMoneyEx = text("get_money_ex_1"),
            .szGetMoneyExEWallet = text("get_money_ex_e"),
            .vcSMSCZID = ids("sms_cz_id"),
            .vcOtherCZID = ids("new_other_cz_id"),
            .vcEWalletCZID = ids("e_wallet_cz_id"),
            .iGetActiCoin = reader.GetInt(section, "add_acti_coin"),
            .iShowMsg = reader.GetInt(section, "show_msg"),
            .iShowMinVersion = reader.GetInt(section, "show_min_version")};
}

std::vector<ProductInfo> ReadProductList(const ConfFileReader& reader, int firstNumber) {
    std::vector<ProductInfo> products;
    for (int number = firstNumber; number < firstNumber + kMaxProductsInAList; ++number) {
        ProductInfo product = ReadProduct(reader, number);
        if (product.szChargeID.empty())
            break;
        products.push_back(std::move(product));
    }
    return products;
}

} // namespace

void ShopProfiles::LoadResourceConfig() {
    ConfigSource::ReadResource("Configs/Common/" + ShopName(-1), ParseConfFile);
}

void ShopProfiles::LoadAssetConfig(const std::string& strAssetRootPath, int iLanguageType) {
    const std::string fileName = ShopName(iLanguageType) + ".conf";
    ConfigSource::ReadFile(ConfigSource::CachedOrShippedPath(strAssetRootPath, fileName), ParseConfFile);
}

void ShopProfiles::ParseConfFile(ByteView pGetFileBytes) {
    ConfFileReader reader;
    reader.Load(pGetFileBytes);
    m_vcChargeInfo = ReadProductList(reader, kChargeSection);
    m_TXSCChargeInfo = ReadProduct(reader, kTxscSection);
    m_VipChargeInfo = ReadProduct(reader, kVipSection);
    m_vcActiChargeInfo = ReadProductList(reader, kActivitySection);
    m_vcRecallChargeInfo = ReadProductList(reader, kRecallSection);
    m_vcThreeChoiceInfo = ReadProductList(reader, kThreeChoiceSection);
}

void ShopProfiles::Reset() {
    m_vcChargeInfo = m_vcActiChargeInfo = m_vcRecallChargeInfo = m_vcThreeChoiceInfo = {};
    m_TXSCChargeInfo = m_VipChargeInfo = {};
}

std::vector<std::string> ShopProfiles::GetAllProductID() {
    const int version = GDUtil::globalParams()->iVersion;
    std::vector<std::string> ids;
    for (const ProductInfo& product : m_vcChargeInfo) {
        const bool offered = !product.szChargeID.empty() && product.iShowMinVersion <= version;
        if (offered && std::ranges::find(ids, product.szChargeID) == ids.end())
            ids.push_back(product.szChargeID);
    }
    return ids;
}

} // namespace billiards
