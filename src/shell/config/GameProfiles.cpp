#include "shell/config/GameProfiles.h"

#include "engine/platform/Paths.h"
#include "foundation/util/Tools.h"
#include "resources/readers/ConfFileReader.h"
#include "shell/config/ConfigSource.h"
#include "shell/data/GDUtil.h"

namespace billiards {
namespace {

constexpr int kMaxListedGames = 200;

std::string GameInfoName() {
    return "game_info_" + std::to_string(GDUtil::globalParams()->m_iLanguageType);
}

GameInfo ReadGameInfo(const ConfFileReader& reader, const std::string& section) {
    return {.iGameID = reader.GetInt(section, "game_id"),
            .iOpenState = reader.GetInt(section, "game_state", 1),
            .cShowMsg = reader.GetString(section, "error_text"),
            .iLvLimit = reader.GetInt(section, "lv_limit"),
            .iOrderNum = reader.GetInt(section, "order_num"),
            .szLuaGameDir = reader.GetString(section, "lua_game_dir"),
            .szLuaGameMain = reader.GetString(section, "lua_game_main"),
            .szLuaGameSize = reader.GetString(section, "lua_game_size")};
}

} // namespace

void GameProfiles::LoadResourceConfig() {
    ConfigSource::ReadResource("Configs/Common/" + GameInfoName(), ParseConfFile);
}

void GameProfiles::LoadAssetConfig() {
    const std::string shipped = Paths::StreamingAssets() + "/conf_common";
    ConfigSource::ReadFile(ConfigSource::CachedOrShippedPath(shipped, GameInfoName() + ".conf"), ParseConfFile);
}

void GameProfiles::ParseConfFile(ByteView bytes) {
    ConfFileReader reader;
    reader.Load(bytes);

    const std::string tilesKey = "lobby_main_show_gameid_" + std::to_string(GDUtil::globalParams()->m_iCountryID);
    m_vcLobbyMainShowGameID = Tools::splitStrToIntArr(reader.GetString("lobby_info", tilesKey, "10,11,12,15"), ",");

    m_vcGameInfo.clear();
    for (int number = 0; number < kMaxListedGames; ++number) {
        GameInfo game = ReadGameInfo(reader, std::to_string(number));
        if (game.iGameID == 0)
            break;
        m_vcGameInfo.push_back(std::move(game));
    }
}

void GameProfiles::Reset() {
    m_vcGameInfo.clear();
    m_vcLobbyMainShowGameID.clear();
}

} // namespace billiards
