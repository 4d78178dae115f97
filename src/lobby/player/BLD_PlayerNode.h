#pragma once

#include "foundation/wire/LobbyReplies.h"
#include "lobby/player/BLD_BackLobbyData.h"
#include "lobby/table/AG_PlayerNode.h"

#include <map>

namespace billiards {

/// The lobby's own player record, and the player's statistics, which last for the process.
class BLD_PlayerNode final : public AG_PlayerNode, public I_BLD_BackLobby {
public:
    /// The lobby service has sent the statistics.
    static inline bool IsHaveGameInfo = false;

    /// Also takes the hand-over record of that scene, if it was a match.
    void SyncData(const std::string& strSceneName) override;
    std::shared_ptr<BLD_BackLobbyData> GetBackLobbyData() const override { return m_dataBackFromGame; }
    /// The scene before this one was a match, with or without a hand-over record.
    bool IsBackFromMatch() const { return m_backFromMatch; }

    /// Replaces the record of that game.
    static void AddGameInfo(const OneUserGameInfoDef& gameInfo) { m_mapGameInfo[gameInfo.iGameID] = gameInfo; }
    /// A game without a record gets one of zeros; null until the statistics have come.
    static OneUserGameInfoDef* GetGameInfo(int iGameID);
    /// Eight-ball and snooker together.
    static OneUserGameInfoDef GetBilliardsGameInfo();
    /// Books a finished game, unless the statistics have not come yet.
    static void AddGameInfoByGaming(int iGameID, bool bIsWin, std::int64_t liWinMoney);
    /// As at the start of the process.
    static void ClearGameInfo();

private:
    static inline std::map<int, OneUserGameInfoDef> m_mapGameInfo;

    std::shared_ptr<BLD_BackLobbyData> m_dataBackFromGame;
    bool m_backFromMatch = false;
};

} // namespace billiards
