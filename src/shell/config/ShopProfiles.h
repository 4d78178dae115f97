#pragma once

#include "foundation/wire/Bytes.h"

namespace billiards {

/// One product of the shop.
struct ProductInfo {
    /// The number of its section.
    int iID = 0;
    /// The store's id for it.
    std::string szChargeID;
    std::string szPrice;
    std::string szShowPrice;
    /// Coins granted; extra coins; extra coins when paid by e-wallet.
    std::string szGetMoney;
    std::string szGetMoneyEx;
    std::string szGetMoneyExEWallet;
    /// The ids of the top-up channels that offer it.
    std::vector<int> vcSMSCZID;
    std::vector<int> vcOtherCZID;
    std::vector<int> vcEWalletCZID;
    std::string szTeShuLIBaoImgName;
    int iGetActiCoin = 0;
    int iShowMsg = 0;
    int iType = 0;
    char16_t szAdvertPrice = 0;
    std::string szAddVIPExp;
    /// The lowest version of the host application that offers it.
    int iShowMinVersion = 0;
};

/// The shop's products in one language. A missing text is logged and leaves them as they were.
struct ShopProfiles {
    static inline std::vector<ProductInfo> m_vcChargeInfo;
    static inline ProductInfo m_TXSCChargeInfo;
    static inline ProductInfo m_VipChargeInfo;
    static inline std::vector<ProductInfo> m_vcActiChargeInfo;
    static inline std::vector<ProductInfo> m_vcRecallChargeInfo;
    static inline std::vector<ProductInfo> m_vcThreeChoiceInfo;

    /// From the built-in text "Configs/Common/game_shop_" + the active scene's language.
    static void LoadResourceConfig();
    /// From the ".conf" file of that name in the cache folder, or else in that folder; an empty one is the
    /// streaming-assets folder. A negative language is the active scene's.
    static void LoadAssetConfig(const std::string& strAssetRootPath, int iLanguageType);
    static void ParseConfFile(ByteView pGetFileBytes);
    static void Reset();

    static const std::vector<ProductInfo>& GetChargeInfo() { return m_vcChargeInfo; }
    /// The distinct ids to ask the store about: those that this version of the host offers.
    static std::vector<std::string> GetAllProductID();
};

} // namespace billiards
