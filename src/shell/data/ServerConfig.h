/*
 * Holds the service's settings and the version check's result as plain values without methods, so
 * whoever has one reads and writes its fields directly. GlobeData keeps one of each and hands them
 * out by reference, so a change made through its getters reaches later readers too. Fields start
 * at zero or empty, so a setting not yet filled looks the same as one that was sent as zero or
 * empty.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace billiards {

/// The service's settings. Start-up fills the resource version and the VIP thresholds from the login record; a login
/// of the client's own copies the rest from the lobby service's GameConfResDef.
struct ServerConfig {
    std::int32_t iIfGetGameConfig = 0;
    std::int32_t iIfIOSReview = 0;
    std::int32_t iTestNetWorkTime = 0;
    std::int32_t iMaxKickCount = 0;
    std::int32_t iGameConfFlagOne = 0;
    std::string szFXText;
    // The braces zero the ten entries; without them a default-initialised ServerConfig would hold
    // indeterminate numbers here.
    std::array<std::int32_t, 10> iSignInAward{};
    std::int32_t iShowAlmsMoney = 0;
    std::string szSharePicture;
    std::int32_t iShareAwardMoney = 0;
    std::string szAppGroupUrl;
    std::int32_t iOneDayShareAwardMoney = 0;
    std::int32_t iLimitOneGetYBToShare = 0;
    std::int32_t iFBLoginBtnIcoShow = 0;
    std::string szSpreadTaskConfig;
    std::int32_t iBindSpreaderAward = 0;
    std::string szSpreadSmallUrl;
    std::int32_t iQuickIntoGameID = 0;
    std::string szAwardChangeConf;
    std::string szFBShareURL;
    std::string szFBFanPageURL;
    std::string szGWLBCode;
    std::int32_t iHaoPingAwardType = 0;
    std::int32_t iHaoPingAwardNum = 0;
    std::string szKeFuUrl;
    std::string szChatBull;
    std::string szSetSecondPwdConf;
    std::string szOthCHUrl;
    std::string szGWUrl;
    std::int32_t iGWLBAwardMoney = 0;
    std::string szVipInfullNumConf;
    std::string szVipAwardConf;
    std::string szVipSendMoneyConf;
    std::string szSjLvAwardConf;
    std::string szloginChangePwdUrl;
    std::int32_t iCZMsgBoxType = 0;
    std::int32_t iClientResVersion = 0;
    std::int32_t iServerTimeEquation = 0;
    std::int32_t iIfMailOpen = 0;
    std::string szAutoSkinDir;
    std::string szAwardChangeUrl;
    // The ll fields are 64 bits wide, so they can hold amounts above 2147483647.
    std::int64_t llShowSecondPwdMoney = 0;
    std::int64_t llShowSecondPwdLottery = 0;
    std::int64_t llSetSecondPwdAwardMoney = 0;
    // Index 0 belongs to VIP level 1 and index 3 to level 4, as in the login record's field of the
    // same name.
    std::array<std::int64_t, 4> llVipInfullNum{};
    std::array<std::int64_t, 4> llVipAward{};
    std::array<std::int64_t, 4> llVipSendMoney{};
    std::int64_t llSjLvLBAwardMoney = 0;
    std::int64_t llSjLvLBAwardLottery = 0;
};

/// The result of the lobby service's version check.
struct CheckVersionUpdate {
    std::string szNowVersionNum;
    std::string szNowVersionNumLast;
    std::int32_t iUpdateLev = 0;
    std::string strUpdateMsg;
    std::string strUpdateUrl;
};

} // namespace billiards
