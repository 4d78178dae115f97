#include "engine/core/Random.h"
#include "tests/e2e/support/Venue.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>

namespace billiards {
namespace {

using namespace testing;
using engine::ChildProcess;
namespace fs = std::filesystem;

constexpr int kWatchPollMilliseconds = 1;
/// Bounds only a hang: a busy machine may take long to start a client, and to clear one away.
constexpr auto kClientPatience = std::chrono::minutes(2);

/// The file that a write will replace: "a/b.json.1234.tmp" replaces "a/b.json".
std::string TargetOf(const std::string& write) {
    return fs::path(write).replace_extension().replace_extension();
}

/// Kills a client with SIGKILL as soon as it begins its n-th write of a file below a folder whose name ends so. Every
/// write of the client goes to a new file beside the one that it replaces, so that the beginning of one can be seen.
class KillAtWrite {
public:
    KillAtWrite(const std::string& folder, std::string ending, int nth, ChildProcess& client)
        : m_ending(std::move(ending)), m_nth(nth), m_client(client),
          m_inotify(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        WatchTree(folder);
        m_thread = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    }
    KillAtWrite(const KillAtWrite&) = delete;
    KillAtWrite& operator=(const KillAtWrite&) = delete;
    ~KillAtWrite() {
        m_thread.request_stop();
        m_thread.join();
        close(m_inotify);
    }

    /// The files whose writes have begun, in order.
    std::vector<std::string> Writes() const {
        const std::lock_guard lock(m_mutex);
        return m_writes;
    }
    bool HasKilled() const { return m_hasKilled; }

private:
    static constexpr std::uint32_t kEvents = IN_CREATE | IN_MOVED_TO;

    void WatchTree(const std::string& folder) {
        m_folders[inotify_add_watch(m_inotify, folder.c_str(), kEvents | IN_ONLYDIR)] = folder;
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
            if (entry.is_directory())
                WatchTree(entry.path().string() + "/");
    }

    void Watch(const std::stop_token& stop) {
        alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
        while (!stop.stop_requested()) {
            pollfd input{m_inotify, POLLIN, 0};
            if (poll(&input, 1, kWatchPollMilliseconds) != 1)
                continue;
            const ssize_t size = read(m_inotify, buffer.data(), buffer.size());
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                Note(*event);
            }
        }
    }

    void Note(const inotify_event& event) {
        if (event.len == 0 || !m_folders.contains(event.wd))
            return;
        const std::string path = m_folders[event.wd] + event.name;
        if (event.mask & IN_ISDIR)
            return WatchTree(path + "/");
        if (!path.ends_with(".tmp") || !(event.mask & IN_CREATE))
            return;
        const std::lock_guard lock(m_mutex);
        m_writes.push_back(path);
        if (TargetOf(path).ends_with(m_ending) && ++m_matching == m_nth) {
            m_client.Signal(SIGKILL);
            m_hasKilled = true;
        }
    }

    std::string m_ending;
    int m_nth;
    int m_matching = 0;
    ChildProcess& m_client;
    int m_inotify;
    std::map<int, std::string> m_folders;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_writes;
    std::atomic<bool> m_hasKilled = false;
    std::jthread m_thread;
};

/// The whole files below a folder, by path.
using Saved = std::map<std::string, Bytes>;

Saved SavedIn(const std::string& folder) {
    Saved saved;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() != ".tmp")
            saved[entry.path().string()] = engine::ReadFile(entry.path().string()).value();
    return saved;
}

std::vector<std::string> LinesOf(const Bytes& file) {
    std::vector<std::string> lines;
    std::istringstream text{std::string(AsText(file))};
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

/// What the client rewrites at every start may change, but only by what it adds.
void ExpectKept(const Saved& before, const Saved& after) {
    for (const auto& [path, content] : before) {
        SCOPED_TRACE(path);
        // A downloaded zip goes once its pack is in place.
        if (path.ends_with(".zip") && !after.contains(path)) {
            EXPECT_TRUE(after.contains(fs::path(path).replace_extension()));
            continue;
        }
        ASSERT_TRUE(after.contains(path));
        const Bytes& now = after.at(path);
        if (now == content)
            continue;
        if (path.ends_with("preferences.json")) {
            const nlohmann::json earlier = nlohmann::json::parse(AsText(content));
            const nlohmann::json later = nlohmann::json::parse(AsText(now));
            for (const auto& [key, value] : earlier.items())
                EXPECT_TRUE(later.contains(key)) << key;
        } else if (path.ends_with("/AssetFileHash")) {
            EXPECT_THAT(LinesOf(now), IsSupersetOf(LinesOf(content)));
        } else {
            ADD_FAILURE() << "has changed";
        }
    }
}

TEST(KilledClient, LosesNothingThatItHadSavedBeforeAKillInMidWrite) {
    // The preferences, the hash store of the packs and a download, each with the most writes of it that every start
    // makes before the download.
    constexpr std::array<std::pair<const char*, int>, 3> kWrites{
        {{"/preferences.json", 3}, {"/AssetFileHash", 2}, {".zip", 1}}};
    constexpr int kKills = 2 * kWrites.size();
    Venue venue(1);
    engine::Random random(Setting("BILLIARDS_SEED", 1));
    const KinetUserLoginDataDef login = venue.LoginOf("snooker-1");
    const std::string folder = venue.NextDataFolder() + "/";
    fs::create_directories(folder);
    int killedInMidWrite = 0;
    std::vector<std::string> killedWrites;
    for (int kill = 0; kill < kKills; ++kill) {
        const Saved before = SavedIn(folder);
        ChildProcess& client = venue.AdmitAutomatic(login, folder);
        std::string killedWrite;
        const auto& [ending, latest] = kWrites[kill % kWrites.size()];
        const int nth = random.Range(1, latest + 1);
        {
            const KillAtWrite killer(folder, ending, nth, client);
            if (!client.Wait(kClientPatience))
                client.Signal(SIGKILL);
            ASSERT_EQ(client.Wait(kClientPatience), 128 + SIGKILL) << LogTail(client);
            EXPECT_TRUE(killer.HasKilled()) << "write " << nth << " of " << killer.Writes().size();
            if (killer.HasKilled())
                killedWrite = killer.Writes().back();
        }
        killedWrites.push_back(fs::path(TargetOf(killedWrite)).filename());
        const Saved after = SavedIn(folder);
        ASSERT_NO_FATAL_FAILURE(ExpectKept(before, after));
        killedInMidWrite += std::ranges::any_of(fs::recursive_directory_iterator(folder),
                                                [](const auto& entry) { return entry.path().extension() == ".tmp"; });
    }

    // What is left plays a whole game. The lobby, which that game leads to for the first time, fetches its packs.
    const Saved before = SavedIn(folder);
    ChildProcess& client = venue.AdmitAutomatic(login, folder);
    ChildProcess& opponent = venue.AdmitAutomatic(venue.LoginOf("snooker-2"));
    ASSERT_EQ(opponent.Wait(std::chrono::minutes(8)), 0) << LogTail(opponent);
    ASSERT_EQ(client.Wait(std::chrono::minutes(1)), 0) << LogTail(client);
    EXPECT_THAT(venue.Journal({"result"}), SizeIs(1));
    EXPECT_THAT(venue.Journal({"dropped", "error-report"}), IsEmpty());
    ExpectKept(before, SavedIn(folder));
    std::cout << "[ killed   ] " << killedInMidWrite << " of " << kKills << " kills left a write unfinished; they hit "
              << PrintToString(killedWrites) << "\n";
}

} // namespace
} // namespace billiards
