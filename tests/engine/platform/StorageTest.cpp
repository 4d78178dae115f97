/*
 * Saves preferences and credentials to a temporary folder and checks what can be read back after a
 * reload, a damaged file, a full disk or a kill in the middle of writing. Both stores are used
 * through static functions, so every test first points the persistent folder at a fresh one.
 * Setting a preference changes memory only; Save writes it and Reload goes back to the file.
 */
#include "engine/core/Files.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Storage : testing::Test {
    TempFolder folder;
    LogCapture log;

    Storage() { Paths::SetPersistentData(folder.Path()); }
};

TEST_F(Storage, OnlySavedPreferencesSurviveARestart) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "台球 \"x\"");
    ASSERT_TRUE(Preferences::Save());
    // Set but never saved, so the reload must bring back -3.
    Preferences::SetInt("count", 4);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // A number stored as a float is not converted: asked for as an int, it gives the default.
    EXPECT_EQ(Preferences::GetInt("volume", 9), 9);
    EXPECT_EQ(Preferences::GetString("name"), "台球 \"x\"");
}

TEST_F(Storage, DamagedAndUnwritablePreferencesAreReported) {
    // The text breaks off inside a string. Reading goes on with defaults and leaves a message in
    // the log.
    ReplaceFile(folder.Path() + "preferences.json", AsBytes(R"({"count": {"int)"));
    EXPECT_EQ(Preferences::GetInt("count", 5), 5);
    EXPECT_TRUE(log.Contains("damaged"));

    // A path below a plain file can never become a folder, so writing must fail.
    Paths::SetPersistentData(folder.Path() + "preferences.json/below");
    Preferences::SetInt("count", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(log.Contains("Cannot write"));
}

TEST_F(Storage, AKillInMidWriteKeepsWhatWasSaved) {
    const auto saveCount = [](int count) {
        Preferences::SetInt("count", count);
        return Preferences::Save();
    };
    ASSERT_TRUE(saveCount(1) && CredentialStore::Set("token", "first"));
    const testing::KilledBySignal killed(SIGKILL);
    // The FullDisk object lives until the end of the whole expression, so it is in force during
    // the save. EXPECT_EXIT runs this in a child process: the kill spares the test, but the files
    // left on disk are shared.
    EXPECT_EXIT((FullDisk(FullDisk::Kill), saveCount(2)), killed, "");
    EXPECT_EXIT((FullDisk(FullDisk::Kill), CredentialStore::Set("token", "second")), killed, "");

    const auto files = [&] { return std::distance(std::filesystem::directory_iterator(folder.Path()), {}); };
    // The preferences, the credentials and their key are three files; each of the two killed
    // writes left one more.
    EXPECT_EQ(files(), 5);
    RemoveAbandonedWrites(folder.Path());
    EXPECT_EQ(files(), 3);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 1);
    EXPECT_EQ(CredentialStore::Get("token"), "first");
}

TEST_F(Storage, WhatAFullDiskRefusedStaysInForceAndGoesWithTheNextSave) {
    Preferences::SetInt("count", 1);
    EXPECT_FALSE((FullDisk(), Preferences::Save()));
    EXPECT_TRUE(log.Contains("Cannot write " + folder.Path() + "preferences.json"));
    EXPECT_EQ(Preferences::GetInt("count"), 1);
    // Nothing is set again before this save, so the failed one must not have marked the change as
    // written.
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 1);
}

TEST_F(Storage, CredentialsAreSealedAndTamperingIsNoticed) {
    ASSERT_TRUE(CredentialStore::Set("token", "hunter2") && CredentialStore::Set("other", "x"));
    // The file is written anew without this entry, and the other one must survive that.
    ASSERT_TRUE(CredentialStore::Remove("other"));
    EXPECT_EQ(CredentialStore::Get("token"), "hunter2");
    EXPECT_FALSE(CredentialStore::Get("other"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.Path() + "credentials.key").permissions(),
              perms::owner_read | perms::owner_write);

    Bytes sealed = *ReadFile(folder.Path() + "credentials.bin");
    EXPECT_EQ(AsText(sealed).find("hunter2"), std::string::npos);
    // One changed bit must give no credential at all rather than a wrong one.
    sealed[sealed.size() - 3] ^= 1;
    ReplaceFile(folder.Path() + "credentials.bin", sealed);
    EXPECT_FALSE(CredentialStore::Get("token"));
}

} // namespace
} // namespace engine
