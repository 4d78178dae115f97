#include "samples/slot/S_GameLogicCommand.h"

#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/XConvert.h"

#include <algorithm>

namespace billiards::samples {
namespace {

constexpr int kLastBetStep = S_FactoryMessage::BET_SCOPES_COUNT - 1;

// The types of an activity-money notice.
constexpr int kActivityBalance = 0;
constexpr int kActivityGain = 1;

} // namespace

void S_GameLogicCommand::HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) {
    switch (iMsgType) {
    case S_FactoryMessage::GAME_PLAYER_INFO_MSG: HandlePlayerInfo(XConvert::ToObject<ClientPlayerInfoDef>(pMsg)); break;
    case S_FactoryMessage::GAME_EXTRAINFO_MSG: HandleExtraInfo(XConvert::ToObject<GameExtraInfoDef>(pMsg)); break;
    case S_FactoryMessage::GAME_REFRESH_USERINFO: XConvert::ToObject<RefreshUserInfoResDef>(pMsg); break;
    default: BaseGameLogicCommand::HandleNetMsg(iMsgType, pMsg, strSocketDispatcherKey);
    }
}

void S_GameLogicCommand::HandlePlayerInfo(const ClientPlayerInfoDef& notice) {
    if (const auto player = myPlay()) {
        player->iMoney = notice.iMoney;
        player->NowExp = notice.fExpTime;
    }
}

void S_GameLogicCommand::HandleExtraInfo(const GameExtraInfoDef& notice) {
    if (const auto table = tableItem()) {
        table->iBetUnLockLevel = notice.iBetUnLockLevel;
        table->iBetUnLockVip = notice.iBetUnLockVip;
        SetBetUnLockIndex();
    }
}

void S_GameLogicCommand::SetBaseInfoBase(const BaseInfoBase& baseInfoBase) {
    const auto table = tableItem();
    const auto player = myPlay();
    if (!table || !player)
        return;
    table->iBigWinGrade = baseInfoBase.iBigWinGrade;
    table->iAutoSpinTimes = baseInfoBase.iAutoSpinTimes;
    table->iBetPerReel = baseInfoBase.iBetPerReel;
    table->iBetScopes = baseInfoBase.iBetScopes;

    player->iGameType = baseInfoBase.iGameType;
    player->iUnitBet = baseInfoBase.iUnitBet;
    player->iBetNum = baseInfoBase.iBetNum;
    player->iLineNum = baseInfoBase.iLineNum;
    player->iFreeTotalRound = baseInfoBase.iFreeTotalRound;
    player->iFreeTotalWin = baseInfoBase.iFreeTotalWin;
    player->iFreeTimes = baseInfoBase.iFreeTimes;
    player->iMaxBetIndex = std::clamp(baseInfoBase.iMaxBetIndex, 0, kLastBetStep);
    player->iMinBetIndex = std::clamp(baseInfoBase.iMinBetIndex, 0, kLastBetStep);

    for (int step = player->iMinBetIndex; step <= player->iMaxBetIndex; ++step) {
        if (table->iBetScopes[step] == player->iUnitBet && table->iBetPerReel[step] == player->iBetNum) {
            player->iBetIndex = step;
            break;
        }
    }
}

void S_GameLogicCommand::SetBetUnLockIndex() {
    const auto table = tableItem();
    const auto player = myPlay();
    if (!table || !player)
        return;
    const auto meets = [](double own, int needed) { return needed > 0 && own >= needed; };
    player->iBetUnLockIndex = S_PlayerNode::kNoneUnlocked;
    for (int step = 0; step <= kLastBetStep; ++step) {
        if (meets(player->GetVip(), table->iBetUnLockVip[step]) || meets(player->NowExp, table->iBetUnLockLevel[step]))
            player->iBetUnLockIndex = step;
    }
}

void S_GameLogicCommand::CallBackHandleActiveMoney(int iType, int iActivityNum) {
    const auto params = globalParams();
    const auto player = myPlay();
    if (!params || !player)
        return;
    if (iType == kActivityGain && iActivityNum > 0) {
        params->iActivityNum += iActivityNum;
    } else if (iType == kActivityBalance) {
        player->iActiCoin = iActivityNum;
        params->iActivityNum = 0;
    }
    params->bActOpen = true;
}

void S_GameLogicCommand::CallBackHandleActGameBaseTaskInfo(ByteView pMsg) {
    const auto task = XConvert::ToObject<ActGameBaseTaskInfoMsgDef>(pMsg);
    if (const auto params = globalParams()) {
        params->iState = task.iState;
        params->iShowType = task.iShowType;
        params->szClientIcoName = task.szClientIcoName;
        params->szGameClientShowUrl = task.szGameClientShowUrl;
        params->szGameClientTips = task.szGameClientTips;
        params->szGameClientTile = task.szGameClientTile;
    }
}

void S_GameLogicCommand::CallBackHandleActGameBaseTaskTips(int iState, const std::string& szGameClientTips) {
    if (const auto params = globalParams()) {
        params->iState = iState;
        params->szGameClientTips = szGameClientTips;
    }
}

} // namespace billiards::samples
