#pragma once

#include "shell/host/HostRecords.h"
#include "standins/server/Server.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <list>
#include <mutex>

namespace billiards {

/// A server in this process, and clients of it that are processes of their own.
class Venue {
public:
    static constexpr int kSpeed = 50;

    /// The server offers the packs of the build, or those of the folder given.
    explicit Venue(std::uint32_t seed, int speed = kSpeed, std::string packs = {});

    KinetUserLoginDataDef LoginOf(const std::string& account) const;
    /// Starts `billiards` with an empty data folder, or with the one given, which may be that of an earlier client.
    engine::ChildProcess& Admit(const KinetUserLoginDataDef& login, std::vector<std::string> options,
                                std::string dataFolder = {});
    /// Headless, played by the automatic player; `options` go to `billiards` as well, such as "--strong".
    engine::ChildProcess& AdmitAutomatic(const KinetUserLoginDataDef& login, std::string dataFolder = {},
                                         std::vector<std::string> options = {});
    /// The data folder that the next client admitted gets unless it is given one.
    std::string NextDataFolder() const;
    /// Clients admitted from now on read their configuration from there in place of the server's own.
    void UseConfigFolder(std::string folder) { m_configFolder = std::move(folder); }

    /// The server's lines of these kinds so far: "turn", "result", "dropped" or "error-report".
    std::vector<nlohmann::json> Journal(std::initializer_list<std::string_view> events) const;
    int Speed() const { return m_speed; }
    const std::string& Folder() const { return m_folder.Path(); }

private:
    server::ServerSettings Settings();

    std::uint32_t m_seed;
    int m_speed;
    std::string m_packs;
    engine::TempFolder m_folder;
    mutable std::mutex m_journalMutex;
    std::vector<nlohmann::json> m_journal;
    server::Server m_server{Settings()};
    std::list<engine::ChildProcess> m_clients;
    std::string m_configFolder;
};

/// A number from the environment, by which a long run of a test is asked for.
int Setting(const char* name, int otherwise);

/// The last lines of a client's log, to show with a failure.
std::string LogTail(const engine::ChildProcess& client);
/// The record that an ended client printed.
KinetBackCocosDataDef QuitRecordOf(const engine::ChildProcess& client);

} // namespace billiards
