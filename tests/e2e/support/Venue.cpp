/*
 * Sets up a server in the test's process on a temporary folder and starts client processes against
 * it. The server writes its journal through a callback into a list, from which tests pick events
 * by kind. Each client gets a login file and a data folder named after its place in the list of
 * clients, and the test reads its exit record and log from the process.
 */
#include "tests/e2e/support/Venue.h"

#include "engine/packs/BuiltIn.h"
#include "engine/platform/Paths.h"
#include "standins/server/Deployment.h"

#include <algorithm>

namespace billiards {

using namespace engine;

// The server is declared after the folder, the journal and its mutex, because its initialiser
// calls Settings(), which uses them.
Venue::Venue(std::uint32_t seed, int speed, std::string packs)
    : m_seed(seed), m_speed(speed), m_packs(packs.empty() ? BuiltIn::PackFolder() : std::move(packs)) {}

server::ServerSettings Venue::Settings() {
    server::ServerSettings settings = server::ServerSettings::Defaults();
    settings.directory = Folder();
    settings.packs = m_packs;
    settings.seed = m_seed;
    settings.turn.speed = m_speed;
    settings.print = [this](const std::string& line) {
        // Pairs with the lock in Journal(), so a test can read while the server adds a line.
        const std::lock_guard lock(m_journalMutex);
        m_journal.push_back(nlohmann::json::parse(line));
    };
    return settings;
}

KinetUserLoginDataDef Venue::LoginOf(const std::string& account) const {
    return KinetUserLoginDataDef::FromJson(AsText(ReadFile(server::LoginFile(Folder(), account)).value()));
}

std::string Venue::NextDataFolder() const {
    return Folder() + "client" + std::to_string(m_clients.size());
}

ChildProcess& Venue::Admit(const KinetUserLoginDataDef& login, std::vector<std::string> options,
                           std::string dataFolder) {
    // Taken before the client joins the list, since the name counts the clients so far: the first
    // gets "client0" and "client0.json".
    const std::string files = NextDataFolder();
    ReplaceFile(files + ".json", AsBytes(login.ToJson()));
    options.insert(options.begin(), {Paths::Program() + "/billiards", "--login", files + ".json", "--config",
                                     m_configFolder.empty() ? server::ConfigFolder(Folder()).string() : m_configFolder,
                                     "--data-dir", dataFolder.empty() ? files : dataFolder});
    // A list does not move its elements, so references to earlier clients stay valid.
    return m_clients.emplace_back(std::move(options), files);
}

ChildProcess& Venue::AdmitAutomatic(const KinetUserLoginDataDef& login, std::string dataFolder,
                                    std::vector<std::string> options) {
    // Two clients of one venue never share a seed, nor do those of neighbouring venues: venue seed
    // 3 gives 6 and 7, seed 4 gives 8 and 9.
    const std::size_t seed = std::size_t{2} * m_seed + m_clients.size();
    options.insert(options.begin(),
                   {"--auto", "--headless", "--speed", std::to_string(m_speed), "--seed", std::to_string(seed)});
    return Admit(login, std::move(options), std::move(dataFolder));
}

std::vector<nlohmann::json> Venue::Journal(std::initializer_list<std::string_view> events) const {
    const std::lock_guard lock(m_journalMutex);
    std::vector<nlohmann::json> lines;
    std::ranges::copy_if(m_journal, std::back_inserter(lines), [&](const nlohmann::json& line) {
        return std::ranges::count(events, line["event"].get<std::string>()) > 0;
    });
    return lines;
}

int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

std::string LogTail(const ChildProcess& client) {
    constexpr std::size_t kShownBytes = 4000;
    const std::string log = client.Errors();
    // A log shorter than the limit is shown whole; one of 5000 bytes starts at byte 1000.
    return log.substr(log.size() - std::min(log.size(), kShownBytes));
}

KinetBackCocosDataDef QuitRecordOf(const ChildProcess& client) {
    return KinetBackCocosDataDef::FromJson(client.Output());
}

} // namespace billiards
