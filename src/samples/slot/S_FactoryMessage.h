#pragma once

#include "foundation/wire/MsgHeadDef.h"
#include "foundation/wire/Record.h"

#include <array>
#include <cstdint>

namespace billiards::samples {

/// The message codes of slot games.
struct S_FactoryMessage {
    /// In other games this code is the service-reload notice.
    static constexpr int GAME_PLAYER_INFO_MSG = 0xE001;
    static constexpr int GAME_JP_INFO_MSG = 0xE002;
    static constexpr int GAME_EXTRAINFO_MSG = 0xE010;
    static constexpr int GAME_PLAYER_CHARGE_MSG = 0xE017;
    static constexpr int GAME_REFRESH_USERINFO = 0xE018;

    static constexpr int BET_SCOPES_COUNT = 30;
};

/// A number for each bet step.
using PerBetStep = std::array<std::int32_t, S_FactoryMessage::BET_SCOPES_COUNT>;

// The table games have records of some of these names, with other layouts.

struct ClientPlayerInfoDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iUserID = 0;
    FixedText<32> szUserName;
    FixedText<32> szNickName;
    FixedText<200> szShowUrl;
    FixedText<20> szIP;
    std::int64_t iMoney = 0;
    std::int64_t iYBNum = 0;
    float fExpTime = 0;
    std::int32_t iShowID = 0;
    std::int8_t cSexType = 0;
    std::int32_t iBuffA0 = 0;
    std::int32_t iBuffA1 = 0;
    std::int32_t iBuffA2 = 0;
    std::int32_t iBuffB0 = 0;
    std::int32_t iBuffB1 = 0;
    std::int32_t iBuffB2 = 0;
    WIRE_FIELDS(msgHeadInfo, iUserID, szUserName, szNickName, szShowUrl, szIP, iMoney, iYBNum, fExpTime, iShowID,
                cSexType, iBuffA0, iBuffA1, iBuffA2, iBuffB0, iBuffB1, iBuffB2)
};

struct JPInfoNoticeDef {
    MsgHeadDef msgHeadInfo;
    std::int64_t iBonusGrandValue = 0;
    WIRE_FIELDS(msgHeadInfo, iBonusGrandValue)
};

/// The experience, and the VIP level, that unlock each step; 0 is no such rule.
struct GameExtraInfoDef {
    MsgHeadDef msgHeadInfo;
    PerBetStep iBetUnLockLevel{};
    PerBetStep iBetUnLockVip{};
    WIRE_FIELDS(msgHeadInfo, iBetUnLockLevel, iBetUnLockVip)
};

struct ClientPlayerChargeReqDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iBuff = 0;
    WIRE_FIELDS(msgHeadInfo, iBuff)
};

struct RefreshUserInfoReqDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iType = 0;
    WIRE_FIELDS(msgHeadInfo, iType)
};

struct RefreshUserInfoResDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iType = 0;
    std::int32_t iUserID = 0;
    std::int64_t iMoney = 0;
    std::int64_t iYBNum = 0;
    WIRE_FIELDS(msgHeadInfo, iType, iUserID, iMoney, iYBNum)
};

/// The table's set-up, which a game embeds in a message of its own.
struct BaseInfoBase {
    std::array<std::int32_t, 3> iBigWinGrade{};
    std::int32_t iGameType = 0;
    std::int32_t iUnitBet = 0;
    std::int32_t iBetNum = 0;
    std::int32_t iLineNum = 0;
    std::int32_t iFreeTotalRound = 0;
    std::int64_t iFreeTotalWin = 0;
    std::int32_t iFreeTimes = 0;
    std::array<std::int32_t, 5> iAutoSpinTimes{};
    PerBetStep iBetPerReel{};
    PerBetStep iBetScopes{};
    std::int32_t iMaxBetIndex = 0;
    std::int32_t iMinBetIndex = 0;
    WIRE_FIELDS(iBigWinGrade, iGameType, iUnitBet, iBetNum, iLineNum, iFreeTotalRound, iFreeTotalWin, iFreeTimes,
                iAutoSpinTimes, iBetPerReel, iBetScopes, iMaxBetIndex, iMinBetIndex)
};

} // namespace billiards::samples
