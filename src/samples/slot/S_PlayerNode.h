#pragma once

#include "samples/slot/S_FactoryMessage.h"
#include "samples/slot/S_GameDefine.h"
#include "shell/data/FactoryGlobalParams.h"
#include "shell/data/FactoryPlayerNode.h"
#include "shell/data/FactoryTableItem.h"

#include <array>
#include <cstdint>
#include <string>

namespace billiards::samples {

/// A slot game's player, with his bet.
class S_PlayerNode : public FactoryPlayerNode {
public:
    static constexpr int kNoneUnlocked = -1;

    int iGameType = 0;
    /// The stake of one bet unit, the number of units and the number of pay lines.
    int iUnitBet = 0;
    int iBetNum = 0;
    int iLineNum = 0;
    int iFreeTotalRound = 0;
    std::int64_t iFreeTotalWin = 0;
    int iFreeTimes = 0;
    /// Bet steps: the range on offer, and the chosen one.
    int iMaxBetIndex = 0;
    int iMinBetIndex = 0;
    int iBetIndex = 0;
    int iAutoSpinTimes = 0;
    /// The highest step that is unlocked.
    int iBetUnLockIndex = kNoneUnlocked;
    S_GameDefine::S_GameStatus pGameStatus = S_GameDefine::S_GameStatus::Idle;

    /// These products stop at the ends of their type's range.
    int GetBetMultiple() const;
    std::int64_t GetTotalBet() const { return GetTotalBet(iUnitBet, iBetNum); }
    std::int64_t GetTotalBet(int unitBet, int betNum) const;
};

/// A slot game's bet steps and thresholds, as the server has sent them.
class S_TableItem : public FactoryTableItem {
public:
    std::array<std::int32_t, 3> iBigWinGrade{};
    std::array<std::int32_t, 5> iAutoSpinTimes{};
    PerBetStep iBetPerReel{};
    PerBetStep iBetScopes{};
    PerBetStep iBetUnLockLevel{};
    PerBetStep iBetUnLockVip{};
};

/// A slot game's parameters, with the state of the running activity.
class S_GlobalParams : public FactoryGlobalParams {
public:
    bool bActOpen = false;
    int iActivityNum = 0;
    int iState = 0;
    int iShowType = 0;
    std::string szClientIcoName;
    std::string szGameClientShowUrl;
    std::string szGameClientTips;
    std::string szGameClientTile;
};

} // namespace billiards::samples
