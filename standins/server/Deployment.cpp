/*
 * Writes the files from which a client learns where the server is and who it logs in as.
 * WriteDeployment builds each text with a helper and hands it to WritePrivateFile, which prepares
 * the folder and reports a failed write. The login records carry the rooms' ports and the server
 * configuration carries the service address, so both must be settled before it is called.
 */
#include "standins/server/Deployment.h"

#include "standins/server/lobby/HttpFront.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace billiards::server {
namespace {

namespace fs = std::filesystem;

constexpr int kAgentId = 1;

// The folder is narrowed to its owner before the file is opened, so the text is never on disk in a
// folder still open to others. The permissions replace the old ones, and apply to the immediate
// parent but not to the folders above it.
void WritePrivateFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    fs::permissions(path.parent_path(), fs::perms::owner_all);
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a late write error, such as a full disk, into the check; the stream's
    // destructor would swallow it.
    if (!(file << text).flush())
        throw std::runtime_error("Cannot write " + path.string() + ".");
}

std::string AgentConfig() {
    return fmt::format("[agent_info]\ngame_id={}\nuse_section=release\nagent_id={}\n", kEightBallGameId, kAgentId);
}

std::string ServerConfig(const ServerSettings& settings, const std::string& serviceUrl) {
    std::string text;
    // Both sections get the same addresses and salt, so a client ends up at this server whichever
    // one it reads; AgentConfig names the release section.
    for (const char* section : {"release", "test"}) {
        text += fmt::format("[{0}]\nhttp_url={1}{2}\nhttp_url_bak={1}{2}\nresource_url={1}\ncomm_err_log_url={1}{3}\n"
                            "sign_salt={4}\n\n",
                            section, serviceUrl, HttpFront::kServicePath, HttpFront::kErrorReportPath, settings.salt);
    }
    return text;
}

std::string LoginRecord(const ServerSettings& settings, const Account& account) {
    nlohmann::ordered_json record{{"iAgentID", kAgentId},
                                  {"iUserID", account.userId},
                                  {"szUserToken", account.token},
                                  {"iGameID", account.gameId},
                                  {"szNickName", account.nickName},
                                  {"szHeadUrl", std::to_string(account.avatar)},
                                  {"iSexType", account.sex},
                                  {"liMoney", account.money},
                                  {"iLaguageType", account.language},
                                  {"iShowAlmsMoney", settings.reliefBelow},
                                  {"iRemainReliefTimes", account.reliefsLeft}};
    // An account whose room id matches no room, such as 0 among the default rooms, gets a record
    // without any server or limits.
    if (const auto room = std::ranges::find(settings.rooms, account.roomId, &Room::id); room != settings.rooms.end()) {
        // The room has one server, so the same address and port fill both slots.
        record.update({{"iServerID", room->id},
                       {"iServerIP", kLoopbackOnTheWire},
                       {"iServerPort", room->port},
                       {"iServerIP2", kLoopbackOnTheWire},
                       {"iServerPort2", room->port},
                       {"szRoomMinLimitedMoney", std::to_string(room->minMoney)},
                       {"szRoomMaxLimitedMoney", std::to_string(room->maxMoney)}});
    }
    // The key is left out for the public hall rather than written as 0.
    if (account.roomCode != 0)
        record["roomCode"] = account.roomCode;
    return record.dump(2) + '\n';
}

} // namespace

void WriteDeployment(const ServerSettings& settings, const std::string& serviceUrl) {
    WritePrivateFile(ConfigFolder(settings.directory) / "agent.txt", AgentConfig());
    WritePrivateFile(ConfigFolder(settings.directory) / "server.txt", ServerConfig(settings, serviceUrl));
    for (const Account& account : settings.accounts)
        WritePrivateFile(LoginFile(settings.directory, account.login), LoginRecord(settings, account));
}

fs::path ConfigFolder(const fs::path& directory) {
    return directory / "config";
}

fs::path LoginFile(const fs::path& directory, std::string_view login) {
    return directory / "logins" / (std::string(login) + ".json");
}

} // namespace billiards::server
