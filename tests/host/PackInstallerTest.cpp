/*
 * Tests InstallPacks by building small packs in one temporary folder, installing them into another
 * and comparing names and contents. The constructor builds version '1'; a test that needs an
 * update builds '2' and installs again. Clients that install at the same time, or without write
 * permission, run in forked children and report through their exit status.
 */
#include "standins/host/PackInstaller.h"

#include "engine/core/Files.h"
#include "engine/packs/PackManifest.h"
#include "foundation/Engine.h"
#include "resources/packs/AssetFileHash.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <set>

#include <sys/wait.h>

namespace billiards::host {
namespace {

class PackInstalling : public testing::Test {
protected:
    PackInstalling() { BuildPacks('1'); }

    /// Every pack and hash is made of that digit.
    void BuildPacks(char version) const {
        const std::string hash(32, version);
        for (const char* name : {"game", "game.manifest", "extra", "extra.manifest", "AssetBundles.manifest"})
            ReplaceFile(m_built.Path() + name, Bytes(1 << 18, version));
        // The manifest lists extra with false as its last field, and m_complete leaves extra out:
        // it is built but must not be installed.
        ReplaceFile(m_built.Path() + "AssetBundles",
                    PackManifest{{{"game", hash}, {"extra", hash, {}, false}}}.Write());
    }
    void Install() const { InstallPacks(m_built.Path(), m_folder); }
    bool IsCurrent(const char* name) const { return ReadFile(m_folder + name) == ReadFile(m_built.Path() + name); }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.insert(entry.path().filename());
        return names;
    }

    /// Runs it in a process of its own, which exits with 0 if the work says true.
    static pid_t Spawn(const std::function<bool()>& work) {
        const pid_t child = fork();
        if (child != 0)
            return child;
        // Each path ends in _exit, so the child neither goes on with the parent's tests nor runs
        // its destructors and exit handlers. Status 2 marks an exception.
        try {
            _exit(work() ? 0 : 1);
        } catch (...) {
            _exit(2);
        }
    }
    // Returns the raw wait status, not the exit code: 0 means a clean exit with 0, while code 1
    // arrives as 256 on Linux. A failed wait leaves -1.
    static int StatusOf(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    TempFolder m_built;
    TempFolder m_data;
    // Must stay below m_data, whose path it uses, since members are initialised in the order of
    // declaration.
    const std::string m_folder = m_data.Path() + "packs/";
    const std::set<std::string> m_complete{"AssetBundles", "AssetBundles.manifest", "AssetFileHash", "game",
                                           "game.manifest"};
};

TEST_F(PackInstalling, FollowsARebuildAndMendsDamage) {
    Install();
    EXPECT_EQ(Files(), m_complete);

    BuildPacks('2');
    Install();
    EXPECT_TRUE(IsCurrent("game") && IsCurrent("AssetBundles"));
    AssetFileHash::OpenAssetBundleData(m_folder, AssetFileHash::kDefaultName);
    EXPECT_EQ(AssetFileHash::GetAssetBundleData("game").assetBundleHash, std::string(32, '2'));

    // Cuts the file while the installed manifest still lists the right hash, so an installer that
    // compared manifests alone would miss the damage.
    std::filesystem::resize_file(m_folder + "game", 100);
    Install();
    EXPECT_TRUE(IsCurrent("game"));
}

TEST_F(PackInstalling, ClientsShareAFolderAndClearUpAfterAKilledOne) {
    // A child that has ended and been waited for supplies the id of a process that is gone, while
    // getpid() names a living one. The installer has to delete the first one's temporary file and
    // keep the second's.
    const pid_t gone = Spawn([] { return true; });
    StatusOf(gone);
    const std::string underWay = "extra." + std::to_string(getpid()) + ".tmp";
    ReplaceFile(m_folder + underWay, {});
    ReplaceFile(m_folder + "game." + std::to_string(gone) + ".tmp", {});

    std::vector<pid_t> clients(4);
    for (pid_t& client : clients)
        client = Spawn([this] {
            Install();
            return IsCurrent("game") && IsCurrent("AssetBundles");
        });
    for (const pid_t client : clients)
        EXPECT_EQ(StatusOf(client), 0);
    // remove says true if the file was still there, which proves that the clean-up spared it.
    // Taking it away also lets the next comparison hold.
    EXPECT_TRUE(std::filesystem::remove(m_folder + underWay));
    EXPECT_EQ(Files(), m_complete);
}

TEST_F(PackInstalling, AFullDiskIsAnErrorThatKeepsTheOldPacks) {
    Install();
    const auto old = ReadFile(m_folder + "game");
    BuildPacks('2');
    const auto installOnFullDisk = [this] {
        const FullDisk full;
        Install();
    };
    EXPECT_THAT(installOnFullDisk,
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Cannot write " + m_folder + "game: ")));
    EXPECT_TRUE(ReadFile(m_folder + "game") == old);
    // A temporary file left by the failed write would show up here as an extra name.
    EXPECT_EQ(Files(), m_complete);
}

TEST_F(PackInstalling, AReadOnlyFolderIsAnError) {
    using std::filesystem::perms;
    constexpr uid_t kNobody = 65534;
    // The child may change to another user, who still has to read the built packs. The data folder
    // can be entered but not written, so making packs/ inside it fails.
    std::filesystem::permissions(m_built.Path(), perms::all);
    std::filesystem::permissions(m_data.Path(), perms::owner_read | perms::owner_exec | perms::others_exec);
    const pid_t client = Spawn([this] {
        // Permissions do not bind the administrator.
        if (geteuid() == 0 && setuid(kNobody) != 0)
            return false;
        try {
            Install();
        } catch (const std::runtime_error& error) {
            return error.what() == "Cannot make " + m_folder + ": Permission denied";
        }
        // Reached when the install went through, which is the failure in this test.
        return false;
    });
    EXPECT_EQ(StatusOf(client), 0);
}

} // namespace
} // namespace billiards::host
