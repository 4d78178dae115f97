#pragma once

#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/Record.h"

namespace billiards {

/// The start of every lobby reply: 0 is followed by the records of the request's type, anything else by CommonError.
struct CommonRes {
    std::int32_t iResult = 0;
    WIRE_FIELDS(iResult)
};

struct CommonError {
    FixedText<128> szEorrContent;
    WIRE_FIELDS(szEorrContent)
};

/// Followed by the update text and the update URL, of the two lengths given, without terminators.
struct CheckVersionResDef {
    FixedText<12> szNowVersionNum;
    FixedText<12> szNowVersionNumLast;
    std::int32_t iUpdateLev = 0;
    std::int32_t iUpdateMsgLen = 0;
    std::int32_t iUpdateUrlLen = 0;
    WIRE_FIELDS(szNowVersionNum, szNowVersionNumLast, iUpdateLev, iUpdateMsgLen, iUpdateUrlLen)
};

struct GameConfResDef {
    std::int32_t iFlagOne = 0;
    std::int32_t iIfIOSReview = 0;
    std::int32_t iTestNetWorkTime = 0;
    std::int32_t iMaxKickCount = 0;
    FixedText<128> szFXText;
    std::array<std::int32_t, 10> iSignInAward{};
    std::int32_t iShowAlmsMoney = 0;
    FixedText<32> szSharePicture;
    std::int32_t iShareAwardMoney = 0;
    FixedText<128> szAppGroupUrl;
    std::int32_t iOneDayShareAwardMoney = 0;
    std::int32_t iLimitOneGetYBToShare = 0;
    std::int32_t iFBLoginBtnIcoShow = 0;
    FixedText<128> szSpreadTaskConfig;
    std::int32_t iBindSpreaderAward = 0;
    FixedText<128> szSpreadSmallUrl;
    std::int32_t iQuickIntoGameID = 0;
    FixedText<128> szAwardChangeConf;
    FixedText<128> szFBShareURL;
    FixedText<128> szFBFanPageURL;
    FixedText<32> szGWLBCode;
    std::int32_t iHaoPingAwardType = 0;
    std::int32_t iHaoPingAwardNum = 0;
    FixedText<128> szKeFuUrl;
    FixedText<256> szChatBull;
    FixedText<64> szSetSecondPwdConf;
    FixedText<128> szOthCHUrl;
    FixedText<128> szGWUrl;
    std::int32_t iGWLBAwardMoney = 0;
    FixedText<128> szVipInfullNumConf;
    FixedText<128> szVipAwardConf;
    FixedText<128> szVipSendMoneyConf;
    FixedText<64> szSjLvAwardConf;
    FixedText<128> szloginChangePwdUrl;
    std::int32_t iCZMsgBoxType = 0;
    std::int32_t iClientResVersion = 0;
    std::int32_t iServerTimeEquation = 0;
    std::int32_t iIfMailOpen = 0;
    FixedText<32> szAutoSkinDir;
    WIRE_FIELDS(iFlagOne, iIfIOSReview, iTestNetWorkTime, iMaxKickCount, szFXText, iSignInAward, iShowAlmsMoney,
                szSharePicture, iShareAwardMoney, szAppGroupUrl, iOneDayShareAwardMoney, iLimitOneGetYBToShare,
                iFBLoginBtnIcoShow, szSpreadTaskConfig, iBindSpreaderAward, szSpreadSmallUrl, iQuickIntoGameID,
                szAwardChangeConf, szFBShareURL, szFBFanPageURL, szGWLBCode, iHaoPingAwardType, iHaoPingAwardNum,
                szKeFuUrl, szChatBull, szSetSecondPwdConf, szOthCHUrl, szGWUrl, iGWLBAwardMoney, szVipInfullNumConf,
                szVipAwardConf, szVipSendMoneyConf, szSjLvAwardConf, szloginChangePwdUrl, iCZMsgBoxType,
                iClientResVersion, iServerTimeEquation, iIfMailOpen, szAutoSkinDir)
};

struct RollNoticeResDef {
    std::int32_t iSize = 0;
    WIRE_FIELDS(iSize)
};

struct ThirdLoginResDef {
    std::int32_t iUserID = 0;
    FixedText<32> szUserToken;
    std::int32_t iRegSucc = 0;
    FixedText<64> szLoginCode;
    WIRE_FIELDS(iUserID, szUserToken, iRegSucc, szLoginCode)
};

struct GuestLoginResDef {
    std::int32_t iUserID = 0;
    FixedText<32> szUserToken;
    FixedText<64> szGuestCode;
    WIRE_FIELDS(iUserID, szUserToken, szGuestCode)
};

struct UserLoginResDef {
    FixedText<32> szNickName;
    std::int32_t iSex = 0;
    FixedText<200> szImgUrl;
    FixedText<20> szMoney;
    FixedText<8> szNowExp;
    std::int32_t iServerTimeStamp = 0;
    std::int32_t iGameID = 0;
    std::int32_t iServerID = 0;
    std::int32_t iCenterServerID = 0;
    std::int32_t iTotalInfullNum = 0;
    std::int32_t iRemainReliefTimes = 0;
    std::int32_t iVipType = 0;
    std::int32_t iSpreaderId = 0;
    std::int32_t iLoginIP = 0;
    std::int32_t iRegAgentID = 0;
    std::int32_t iLoginFlagOne = 0;
    std::int32_t iLoginFlagTwo = 0;
    std::int32_t iLoginFlagFour = 0;
    std::int32_t iLoginAwardDay = 0;
    std::int32_t iLoginAwardState = 0;
    std::int32_t iShowID = 0;
    std::int32_t iLoginType = 0;
    std::int32_t iChargeFlagOne = 0;
    std::int32_t iFBLoginAward = 0;
    std::int32_t iAllGameNum = 0;
    std::int32_t iAllGameTime = 0;
    std::int32_t iExAwardMoney = 0;
    FixedText<20> szLotteryNum;
    std::int32_t iSpreaderLottery = 0;
    std::int32_t iSpreaderNum = 0;
    std::int32_t iExchangeHFNum = 0;
    FixedText<20> szWhatsappID;
    FixedText<128> szUserRemark;
    std::int32_t iCZDoubleTime = 0;
    FixedText<20> szBindPhone;
    FixedText<128> szSignInAwardInfo;
    std::int32_t iVipBagState = 0;
    FixedText<64> szActiChargeKey;
    std::int32_t iShowActiChargeState = 0;
    FixedText<64> szAdvertisementVideoInfo;
    std::int32_t iChatLenLimit = 0;
    std::int32_t iGemValue = 0;
    std::int32_t iGapDay = 0;
    std::int32_t iMsgType = 0;
    std::int32_t iRegTime = 0;
    WIRE_FIELDS(szNickName, iSex, szImgUrl, szMoney, szNowExp, iServerTimeStamp, iGameID, iServerID, iCenterServerID,
                iTotalInfullNum, iRemainReliefTimes, iVipType, iSpreaderId, iLoginIP, iRegAgentID, iLoginFlagOne,
                iLoginFlagTwo, iLoginFlagFour, iLoginAwardDay, iLoginAwardState, iShowID, iLoginType, iChargeFlagOne,
                iFBLoginAward, iAllGameNum, iAllGameTime, iExAwardMoney, szLotteryNum, iSpreaderLottery, iSpreaderNum,
                iExchangeHFNum, szWhatsappID, szUserRemark, iCZDoubleTime, szBindPhone, szSignInAwardInfo, iVipBagState,
                szActiChargeKey, iShowActiChargeState, szAdvertisementVideoInfo, iChatLenLimit, iGemValue, iGapDay,
                iMsgType, iRegTime)
};

/// Followed by all HttpRoomTypeInfo, then all HttpServerInfo.
struct RoomInfoRes {
    std::int32_t iRoomTypeNum = 0;
    std::int32_t iServerNum = 0;
    WIRE_FIELDS(iRoomTypeNum, iServerNum)
};

/// The money limits are decimal texts.
struct HttpRoomTypeInfo {
    std::int32_t iGameID = 0;
    std::int32_t iRoomID = 0;
    FixedText<20> szMinMoneyLimit;
    FixedText<20> szMaxMoneyLimit;
    std::int32_t iIfFreeRoom = 0;
    std::int32_t iBasePoint = 0;
    std::int32_t iMinPoint = 0;
    std::int32_t iMaxPoint = 0;
    std::int32_t iMinTime = 0;
    std::int32_t iMaxTime = 0;
    std::int32_t iMaxWin = 0;
    WIRE_FIELDS(iGameID, iRoomID, szMinMoneyLimit, szMaxMoneyLimit, iIfFreeRoom, iBasePoint, iMinPoint, iMaxPoint,
                iMinTime, iMaxTime, iMaxWin)
};

/// A game server's public and intranet address, each with its first dotted number in the lowest byte.
struct HttpServerInfo {
    std::int32_t iGameID = 0;
    std::int32_t iServerID = 0;
    std::int32_t iServerIP = 0;
    std::int32_t iServerPort = 0;
    std::int32_t iServerIP2 = 0;
    std::int32_t iServerPort2 = 0;
    std::int32_t iRoomID = 0;
    std::int32_t iBeginTime = 0;
    std::int32_t iLongTime = 0;
    std::int32_t iChecked = 0;
    std::int32_t iRoomOnlineNum = 0;
    WIRE_FIELDS(iGameID, iServerID, iServerIP, iServerPort, iServerIP2, iServerPort2, iRoomID, iBeginTime, iLongTime,
                iChecked, iRoomOnlineNum)
};

/// Followed by `iSize` RoomOnLineNumDef.
struct GetRoomOnLineNumResDef {
    std::int32_t iSize = 0;
    WIRE_FIELDS(iSize)
};

struct RoomOnLineNumDef {
    std::int32_t iServerID = 0;
    std::int32_t iRoomOnLineNum = 0;
    WIRE_FIELDS(iServerID, iRoomOnLineNum)
};

struct GetReliefRes {
    std::int32_t iLeftRelieNum = 0;
    std::int32_t iRelieMoney = 0;
    WIRE_FIELDS(iLeftRelieNum, iRelieMoney)
};

struct GameRecordGameStateResDef {
    std::int32_t iRt = 0;
    std::array<std::int32_t, 8> iNowState{};
    WIRE_FIELDS(iRt, iNowState)
};

/// Followed by `iSize` OneUserGameInfoDef.
struct GetOneUserGameInfoResDef {
    std::int32_t iUserID = 0;
    std::int32_t iSize = 0;
    WIRE_FIELDS(iUserID, iSize)
};

struct OneUserGameInfoDef {
    std::int32_t iGameID = 0;
    std::int32_t iAllGameNum = 0;
    std::int32_t iWinNum = 0;
    FixedText<20> szMaxWinMoney;
    WIRE_FIELDS(iGameID, iAllGameNum, iWinNum, szMaxWinMoney)
};

/// Followed by `iSize` HttpProxyInfoDef.
struct GetProxyInfoResDef {
    std::int32_t iSize = 0;
    WIRE_FIELDS(iSize)
};

struct HttpProxyInfoDef {
    std::int32_t iProxyIP = 0;
    std::int32_t iProxyPort = 0;
    WIRE_FIELDS(iProxyIP, iProxyPort)
};

struct GetUserURLResDef {
    std::int32_t iUserID = 0;
    FixedText<200> szUrl;
    WIRE_FIELDS(iUserID, szUrl)
};

struct FindUserNowGameRes {
    std::int32_t iUserID = 0;
    std::int32_t iPlayGameID = 0;
    std::int32_t iPlayerServerID = 0;
    std::int32_t iPlayCenterServerID = 0;
    std::int32_t iTableID = 0;
    std::int32_t iLastGameTime = 0;
    WIRE_FIELDS(iUserID, iPlayGameID, iPlayerServerID, iPlayCenterServerID, iTableID, iLastGameTime)
};

/// Followed by `iSize` GetAwardInfoDef.
struct GetAwardResDef {
    std::int32_t iSize = 0;
    WIRE_FIELDS(iSize)
};

struct GetAwardInfoDef {
    std::int32_t iAwardID = 0;
    std::int32_t iAwardNum = 0;
    WIRE_FIELDS(iAwardID, iAwardNum)
};

struct RefreshInfullRes {
    FixedText<20> szMoneyNum;
    std::int32_t iTotalInfullNum = 0;
    std::int32_t iChargeFlagOne = 0;
    WIRE_FIELDS(szMoneyNum, iTotalInfullNum, iChargeFlagOne)
};

struct SearchUserInfoRes {
    std::int32_t iUserID = 0;
    FixedText<32> szUserNick;
    std::int32_t iShowID = 0;
    FixedText<200> szUrl;
    std::int32_t iSex = 0;
    FixedText<20> szMoney;
    std::int32_t iNowExp = 0;
    std::int32_t iVipExp = 0;
    WIRE_FIELDS(iUserID, szUserNick, iShowID, szUrl, iSex, szMoney, iNowExp, iVipExp)
};

struct UserIDPwdLoginResDef {
    std::int32_t iUserID = 0;
    FixedText<32> szUserToken;
    WIRE_FIELDS(iUserID, szUserToken)
};

} // namespace billiards
