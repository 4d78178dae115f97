#include "engine/packs/BuiltIn.h"
#include "engine/platform/Paths.h"
#include "standins/server/Deployment.h"
#include "tests/e2e/support/Venue.h"

#include <gmock/gmock.h>

#include <zip.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <span>

#include <unistd.h>

namespace billiards {
namespace {

using namespace testing;
using engine::Bytes;
using engine::ReadFile;
using engine::ReplaceFile;
namespace fs = std::filesystem;

/// Permissions do not bind the administrator, who therefore runs the client as nobody.
std::vector<std::string> AsSomeoneElse() {
    if (geteuid() != 0)
        return {};
    return {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

TEST(ReadOnlyDataFolder, StopsTheClientWithOneLineThatNamesIt) {
    const Venue venue(1);
    const std::string folder = venue.NextDataFolder() + "/";
    fs::create_directories(folder);
    // Everything else can be read.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(venue.Folder()))
        fs::permissions(entry,
                        fs::perms::others_read | (entry.is_directory() ? fs::perms::others_exec : fs::perms::none),
                        fs::perm_options::add);
    fs::permissions(venue.Folder(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string login = venue.Folder() + "login.json";
    ReplaceFile(login, engine::AsBytes(venue.LoginOf("snooker-1").ToJson()));

    std::vector<std::string> command = AsSomeoneElse();
    command.insert(command.end(), {engine::Paths::Program() + "/billiards", "--headless", "--login", login, "--config",
                                   server::ConfigFolder(venue.Folder()).string(), "--data-dir", folder});
    engine::ChildProcess client(command, venue.Folder() + "read-only");
    ASSERT_EQ(client.Wait(std::chrono::seconds(30)), 2) << client.Errors();
    EXPECT_EQ(client.Output(), "");
    EXPECT_EQ(client.Errors(), "Cannot make " + folder + "Pavena_Knt_Res/: Permission denied\n");
}

/// The packs of the build, with some of the zips that a first start fetches spoiled.
class SpoiledZips {
public:
    using Spoil = std::function<Bytes(const std::string& path)>;

    static constexpr const char* kSnookerZip = "billiards/billiards_game_snooker.zip";
    /// In the order in which the lobby fetches them.
    static constexpr std::array kLobbyZips = {"billiards/billiards_lobby_loading_sound.zip", "common.zip",
                                              "a_game_comm.zip", "billiards/billiards_lobby.zip"};

    SpoiledZips(std::span<const char* const> zips, const Spoil& spoil) {
        fs::copy(engine::BuiltIn::PackFolder(), m_packs.Path(), fs::copy_options::recursive);
        for (const char* zip : zips)
            ReplaceFile(m_packs.Path() + zip, spoil(m_packs.Path() + zip));
    }

    const std::string& Folder() const { return m_packs.Path(); }

private:
    engine::TempFolder m_packs;
};

/// A zip of a few hundred kilobytes at most that unpacks to that many zeros, as a zip bomb would. Its one entry is
/// named after the zip, so that those of several zips do not replace each other.
Bytes ZipOfZeros(const std::string& path, std::size_t bytes) {
    const std::string zeros(bytes, '\0');
    const std::string entry = "filler of " + fs::path(path).stem().string();
    fs::remove(path);
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    zip_file_add(zip, entry.c_str(), zip_source_buffer(zip, zeros.data(), zeros.size(), 0), 0);
    zip_close(zip);
    return ReadFile(path).value();
}

Bytes ZipBomb(const std::string& path) {
    constexpr std::size_t kBombBytes = std::size_t{250} << 20;
    return ZipOfZeros(path, kBombBytes);
}

/// The zip itself with a byte in the middle changed, which lies in an entry's content.
Bytes DamagedZip(const std::string& path) {
    Bytes zip = ReadFile(path).value();
    zip[zip.size() / 2] ^= 1;
    return zip;
}

struct ZipSpoiling {
    const char* name;
    Bytes (*spoil)(const std::string& path);
};

void PrintTo(const ZipSpoiling& spoiling, std::ostream* out) {
    *out << spoiling.name;
}

/// Bytes of the files below the folder, and the names of those that are zips or lie in a folder of an unpacking.
std::pair<std::uintmax_t, std::vector<std::string>> Inventory(const std::string& folder) {
    std::uintmax_t bytes = 0;
    std::vector<std::string> leftovers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (entry.is_regular_file())
            bytes += entry.file_size();
        if (path.ends_with(".zip") || path.find(".unpacking") != std::string::npos)
            leftovers.push_back(fs::relative(entry.path(), folder));
    }
    return {bytes, leftovers};
}

using FirstStart = TestWithParam<ZipSpoiling>;

// The zip is refused, the packs come one by one, and the client plays on.
TEST_P(FirstStart, WithAZipThatIsRefusedLeavesNothingOfItInTheDataFolder) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "measures the client as it is built for players";
#endif
    constexpr std::uintmax_t kMostDataBytes = std::uintmax_t{64} << 20;
    const SpoiledZips packs(std::array{SpoiledZips::kSnookerZip}, GetParam().spoil);
    Venue venue(1, Venue::kSpeed, packs.Folder());
    const std::string script = venue.Folder() + "to-the-matching-screen";
    ReplaceFile(script, engine::AsBytes("wait-for Match_Layer\nquit\n"));
    const std::string folder = venue.NextDataFolder();
    engine::ChildProcess& client =
        venue.Admit(venue.LoginOf("snooker-1"), {"--headless", "--speed", "1", "--script", script});

    ASSERT_EQ(client.Wait(std::chrono::minutes(1)), 0) << LogTail(client);
    const auto [bytes, leftovers] = Inventory(folder);
    EXPECT_THAT(leftovers, IsEmpty());
    EXPECT_LT(bytes, kMostDataBytes);
    std::cout << "[ zip      ] " << GetParam().name << ": the data folder holds " << bytes / 1e6 << " MB, peak "
              << client.PeakMegabytes() << " MB\n";
}

INSTANTIATE_TEST_SUITE_P(, FirstStart, Values(ZipSpoiling{"Bomb", ZipBomb}, ZipSpoiling{"Damaged", DamagedZip}),
                         [](const TestParamInfo<ZipSpoiling>& test) { return std::string(test.param.name); });

/// Zips of zeros in place of the first few of the lobby's zips, for a number of starts with one data folder.
struct LobbyZipSpoiling {
    const char* name;
    std::size_t spoiledZips;
    std::size_t zeroBytes;
    int starts;
};

void PrintTo(const LobbyZipSpoiling& spoiling, std::ostream* out) {
    *out << spoiling.name;
}

using SpoiledLobbyZips = TestWithParam<LobbyZipSpoiling>;

// Every entry of a zip comes in and stays, and what the zips of a start bring in counts against that start: a zip
// beyond what is left is refused, its packs come one by one, and a later start lets it in.
TEST_P(SpoiledLobbyZips, BoundWhatEachStartUnpacksAndLetTheGenuineZipsInOnceThereIsRoom) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "measures the client as it is built for players";
#endif
    // What the zips of one start may unpack, beside the packs themselves.
    constexpr std::uintmax_t kShareOfAStart = std::uintmax_t{64} << 20;
    constexpr std::uintmax_t kMostPackBytes = std::uintmax_t{64} << 20;
    const LobbyZipSpoiling& spoiling = GetParam();
    const auto spoiled = std::span(SpoiledZips::kLobbyZips).first(spoiling.spoiledZips);
    const SpoiledZips packs(spoiled, [&](const std::string& path) { return ZipOfZeros(path, spoiling.zeroBytes); });
    Venue venue(1, Venue::kSpeed, packs.Folder());
    const std::string script = venue.Folder() + "to-the-lobby";
    ReplaceFile(script, engine::AsBytes("wait-for BtnMenu\nquit\n"));
    const std::string folder = venue.NextDataFolder();
    std::cout << "[ zip      ] " << spoiling.name << ": the data folder holds";
    for (int start = 1; start <= spoiling.starts; ++start) {
        engine::ChildProcess& client = venue.Admit(
            venue.LoginOf("snooker-1"), {"--lobby", "--headless", "--speed", "1", "--script", script}, folder);
        ASSERT_EQ(client.Wait(std::chrono::minutes(1)), 0) << LogTail(client);
        const auto [bytes, leftovers] = Inventory(folder);
        EXPECT_THAT(leftovers, IsEmpty());
        EXPECT_LT(bytes, start * kShareOfAStart + kMostPackBytes);
        std::cout << (start > 1 ? "," : "") << " after start " << start << " " << bytes << " bytes";
    }
    std::cout << "\n";
    for (const char* zip : SpoiledZips::kLobbyZips) {
        const std::string marker = fs::path(zip).filename().string() + ".bak";
        EXPECT_TRUE(fs::exists(folder + "/Pavena_Knt_Res/" + marker)) << marker;
    }
}

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

INSTANTIATE_TEST_SUITE_P(, SpoiledLobbyZips,
                         Values(LobbyZipSpoiling{"FourBombs", 4, 60 * kMegabyte, 4},
                                LobbyZipSpoiling{"FillerUpToTheShareFirst", 1, 64 * kMegabyte - 1, 2}),
                         [](const TestParamInfo<LobbyZipSpoiling>& test) { return std::string(test.param.name); });

} // namespace
} // namespace billiards
