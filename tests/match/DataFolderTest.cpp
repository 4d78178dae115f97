#include "engine/platform/Preferences.h"
#include "standins/host/Program.h"
#include "tests/match/support/MatchFixture.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

/// The disk fills up after the host has installed its packs.
class FullDataFolder : public MatchFixture {
protected:
    FullDataFolder() : MatchFixture("eight-ball") {}
};

TEST_F(FullDataFolder, PreferencesThatCannotBeSavedAreLoggedAndTheMatchGoesOn) {
    SeatOpponent();
    LaunchPlayer();
    {
        // Loading, the quality level and the music all save preferences.
        const FullDisk full;
        UntilNextTurn([] {}, 120);
        OpponentPlays({.firstHit = 1});
    }
    EXPECT_TRUE(IsOwnTurn());
    EXPECT_TRUE(log.Contains("Cannot write " + dataFolder.Path() + "preferences.json"));
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(FullDataFolder, ADownloadThatCannotBeSavedEndsWithALoadErrorThatNamesTheFile) {
    Launch("snooker-1");
    const KinetBackCocosDataDef quit = (FullDisk(), RunUntilQuit(120));
    EXPECT_THAT(quit.szBackEventValue, testing::EndsWith("[Err B5]"));
    EXPECT_THAT(quit.errorMessage, testing::HasSubstr("Cannot write " + dataFolder.Path()));
    // The host tells the player which file, and why.
    EXPECT_THAT(host::QuitNotice(quit),
                testing::MatchesRegex("Terjadi kesalahan saat memuat data game! \\[Err B5\\] " + dataFolder.Path() +
                                      "[^ ]*\\.zip cannot be saved: the data folder is full or read-only \\(File too "
                                      "large\\)\\."));
}

} // namespace
} // namespace billiards
