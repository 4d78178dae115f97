#include "engine/platform/Paths.h"
#include "standins/server/Deployment.h"
#include "tests/e2e/support/Venue.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <unistd.h>

namespace billiards {
namespace {

using namespace testing;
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
    engine::ReplaceFile(login, engine::AsBytes(venue.LoginOf("snooker-1").ToJson()));

    std::vector<std::string> command = AsSomeoneElse();
    command.insert(command.end(), {engine::Paths::Program() + "/billiards", "--headless", "--login", login, "--config",
                                   server::ConfigFolder(venue.Folder()).string(), "--data-dir", folder});
    engine::ChildProcess client(command, venue.Folder() + "read-only");
    ASSERT_EQ(client.Wait(std::chrono::seconds(30)), 2) << client.Errors();
    EXPECT_EQ(client.Output(), "");
    EXPECT_EQ(client.Errors(), "Cannot make " + folder + "Pavena_Knt_Res/: Permission denied\n");
}

} // namespace
} // namespace billiards
