#pragma once

#include "foundation/wire/Bytes.h"

namespace billiards {

/// One game of a lobby's game list.
struct GameInfo {
    int iGameID = 0;
    int iOpenState = 0;
    /// Shown when the game cannot be entered.
    std::string cShowMsg;
    int iLvLimit = 0;
    int iOrderNum = 0;
    std::string szLuaGameDir;
    std::string szLuaGameMain;
    std::string szLuaGameSize;
};

/// The game list for the active scene's language and country. A missing text is logged and leaves it as it was.
struct GameProfiles {
    static inline std::vector<GameInfo> m_vcGameInfo;
    /// The games that get a tile, in this order.
    static inline std::vector<int> m_vcLobbyMainShowGameID;

    /// From the built-in text "Configs/Common/game_info_" + language.
    static void LoadResourceConfig();
    /// From the ".conf" file of that name in the cache folder, or else in the streaming assets' "conf_common".
    static void LoadAssetConfig();
    static void ParseConfFile(ByteView bytes);
    static void Reset();
};

} // namespace billiards
