/*
 * Keeps one statistics record per game in a static map and picks up what the previous scene left
 * for the lobby. IsHaveGameInfo decides whether GetGameInfo may create records, and the totals and
 * the booking of matches both go through it.
 */
#include "lobby/player/BLD_PlayerNode.h"

#include "foundation/util/Strings.h"
#include "lobby/BLD_Define.h"
#include "shell/data/GDUtil.h"

#include <algorithm>

namespace billiards {
namespace {

std::int64_t LargestWin(const OneUserGameInfoDef& info) {
    // Text that is no number counts as 0, so any positive win replaces it.
    return ParseDecimal<std::int64_t>(info.szMaxWinMoney).value_or(0);
}

void NoteWin(OneUserGameInfoDef& info, std::int64_t money) {
    info.szMaxWinMoney = std::to_string(std::max(LargestWin(info), money));
}

} // namespace

void BLD_PlayerNode::SyncData(const std::string& strSceneName) {
    AG_PlayerNode::SyncData(strSceneName);
    const auto previous = GDUtil::GetPlay<I_BLD_BackLobby>(strSceneName);
    m_backFromMatch = static_cast<bool>(previous);
    m_dataBackFromGame = previous ? previous->GetBackLobbyData() : nullptr;
}

OneUserGameInfoDef* BLD_PlayerNode::GetGameInfo(int iGameID) {
    // try_emplace leaves an existing record untouched. The returned pointer stays valid while
    // other games are added, but not past ClearGameInfo.
    if (IsHaveGameInfo)
        m_mapGameInfo.try_emplace(iGameID, OneUserGameInfoDef{.iGameID = iGameID, .szMaxWinMoney = "0"});
    const auto found = m_mapGameInfo.find(iGameID);
    return found == m_mapGameInfo.end() ? nullptr : &found->second;
}

OneUserGameInfoDef BLD_PlayerNode::GetBilliardsGameInfo() {
    OneUserGameInfoDef total{.szMaxWinMoney = "0"};
    for (const int gameId : {BLD_Define::kEightBall, BLD_Define::kSnooker}) {
        if (const OneUserGameInfoDef* game = GetGameInfo(gameId)) {
            total.iAllGameNum += game->iAllGameNum;
            total.iWinNum += game->iWinNum;
            // Counts are summed, but the largest win is the greater of the two: 5000 and 8000 give
            // 8000.
            NoteWin(total, LargestWin(*game));
        }
    }
    return total;
}

void BLD_PlayerNode::AddGameInfoByGaming(int iGameID, bool bIsWin, std::int64_t liWinMoney) {
    OneUserGameInfoDef* game = GetGameInfo(iGameID);
    if (!game)
        return;
    ++game->iAllGameNum;
    if (bIsWin)
        ++game->iWinNum;
    // Goes by the money, not by bIsWin; zero or a loss leaves the record alone.
    if (liWinMoney > 0)
        NoteWin(*game, liWinMoney);
}

void BLD_PlayerNode::ClearGameInfo() {
    m_mapGameInfo.clear();
    // Has to fall with the map, or GetGameInfo would hand out zeros as if the statistics had come.
    IsHaveGameInfo = false;
}

} // namespace billiards
