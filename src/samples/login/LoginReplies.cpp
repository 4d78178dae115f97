#include "samples/login/LoginReplies.h"

#include "foundation/util/Strings.h"
#include "foundation/wire/XConvert.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace billiards::samples {
namespace {

constexpr int kLoginIconDivisor = 1'000'000;
constexpr std::array<std::int64_t, 4> kDefaultVipThresholds{10'000, 50'000, 1'000'000, 5'000'000};

/// A part that is missing or no number leaves its field as it is.
void SpreadNumbers(const std::string& list, std::initializer_list<std::int64_t*> fields) {
    const std::vector<std::string> parts = Split(list, ",");
    auto part = parts.begin();
    for (std::int64_t* field : fields) {
        if (part != parts.end())
            *field = ParseDecimal<std::int64_t>(*part++).value_or(*field);
    }
}

void SpreadOverVipLevels(const std::string& list, std::array<std::int64_t, 4>& levels) {
    SpreadNumbers(list, {&levels[0], &levels[1], &levels[2], &levels[3]});
}

void CopyPlainSettings(const GameConfResDef& reply, ServerConfig& config) {
    config.iIfIOSReview = reply.iIfIOSReview;
    config.iTestNetWorkTime = reply.iTestNetWorkTime;
    config.iMaxKickCount = reply.iMaxKickCount;
    config.szFXText = reply.szFXText;
    config.iSignInAward = reply.iSignInAward;
    config.iShowAlmsMoney = reply.iShowAlmsMoney;
    config.szSharePicture = reply.szSharePicture;
    config.iShareAwardMoney = reply.iShareAwardMoney;
    config.szAppGroupUrl = reply.szAppGroupUrl;
    config.iOneDayShareAwardMoney = reply.iOneDayShareAwardMoney;
    config.iLimitOneGetYBToShare = reply.iLimitOneGetYBToShare;
    config.szSpreadTaskConfig = reply.szSpreadTaskConfig;
    config.iBindSpreaderAward = reply.iBindSpreaderAward;
    config.szSpreadSmallUrl = reply.szSpreadSmallUrl;
    config.iQuickIntoGameID = reply.iQuickIntoGameID;
    config.szAwardChangeConf = reply.szAwardChangeConf;
    config.szFBShareURL = reply.szFBShareURL;
    config.szFBFanPageURL = reply.szFBFanPageURL;
    config.szGWLBCode = reply.szGWLBCode;
    config.iHaoPingAwardType = reply.iHaoPingAwardType;
    config.iHaoPingAwardNum = reply.iHaoPingAwardNum;
    config.szKeFuUrl = reply.szKeFuUrl;
    config.szChatBull = reply.szChatBull;
    config.szSetSecondPwdConf = reply.szSetSecondPwdConf;
    config.szOthCHUrl = reply.szOthCHUrl;
    config.szGWUrl = reply.szGWUrl;
    config.iGWLBAwardMoney = reply.iGWLBAwardMoney;
    config.szVipInfullNumConf = reply.szVipInfullNumConf;
    config.szVipAwardConf = reply.szVipAwardConf;
    config.szVipSendMoneyConf = reply.szVipSendMoneyConf;
    config.szSjLvAwardConf = reply.szSjLvAwardConf;
    config.szloginChangePwdUrl = reply.szloginChangePwdUrl;
    config.iCZMsgBoxType = reply.iCZMsgBoxType;
    config.iClientResVersion = reply.iClientResVersion;
    config.iServerTimeEquation = reply.iServerTimeEquation;
    config.iIfMailOpen = reply.iIfMailOpen;
    config.szAutoSkinDir = reply.szAutoSkinDir;
}

/// "1.05" gives 105; it is rounded because that product falls just short in floating point. 0 for no number.
double VersionInHundredths(const std::string& text) {
    const double version = ParseDecimal<double>(text).value_or(0);
    return std::isfinite(version) ? std::round(version * 100) : 0;
}

std::string ReadReplyText(ByteView reply, std::size_t& offset, int length) {
    return std::string(AsText(XConvert::ToList<std::uint8_t>(reply, offset, length)));
}

} // namespace

void StoreGameConfig(const GameConfResDef& reply, ServerConfig& config) {
    CopyPlainSettings(reply, config);
    config.iGameConfFlagOne = reply.iFlagOne;
    config.iFBLoginBtnIcoShow = reply.iFBLoginBtnIcoShow / kLoginIconDivisor;

    SpreadNumbers(reply.szSetSecondPwdConf,
                  {&config.llShowSecondPwdMoney, &config.llShowSecondPwdLottery, &config.llSetSecondPwdAwardMoney});
    config.llVipInfullNum = kDefaultVipThresholds;
    SpreadOverVipLevels(reply.szVipInfullNumConf, config.llVipInfullNum);
    SpreadOverVipLevels(reply.szVipAwardConf, config.llVipAward);
    SpreadOverVipLevels(reply.szVipSendMoneyConf, config.llVipSendMoney);
    SpreadNumbers(reply.szSjLvAwardConf, {&config.llSjLvLBAwardMoney, &config.llSjLvLBAwardLottery});
    config.iIfGetGameConfig = 1;
}

void StoreVersionCheck(ByteView reply, int clientVersion, CheckVersionUpdate& update) {
    std::size_t offset = 0;
    const auto versions = XConvert::ToObject<CheckVersionResDef>(reply, offset);
    if (versions.iUpdateMsgLen > 0 && versions.iUpdateUrlLen > 0) {
        std::string message = ReadReplyText(reply, offset, versions.iUpdateMsgLen);
        update.strUpdateUrl = ReadReplyText(reply, offset, versions.iUpdateUrlLen);
        update.strUpdateMsg = std::move(message);
    }
    update.szNowVersionNum = versions.szNowVersionNum;
    update.szNowVersionNumLast = versions.szNowVersionNumLast;

    if (clientVersion >= VersionInHundredths(versions.szNowVersionNum))
        update.iUpdateLev = UpdateLevel::kNone;
    else if (clientVersion < VersionInHundredths(versions.szNowVersionNumLast))
        update.iUpdateLev = UpdateLevel::kForced;
    else
        update.iUpdateLev = versions.iUpdateLev;
}

} // namespace billiards::samples
