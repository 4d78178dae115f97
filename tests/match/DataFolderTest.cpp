#include "engine/platform/Preferences.h"
#include "tests/match/support/MatchFixture.h"
#include "tests/support/FullDisk.h"

namespace billiards {
namespace {

class DataFolder : public MatchFixture, public testing::WithParamInterface<const char*> {
protected:
    DataFolder() : MatchFixture(GetParam()) {}
};

TEST_P(DataFolder, FillingUpAfterThePacksAreInstalledIsLoggedAndThePlayGoesOn) {
    SeatOpponent();
    LaunchPlayer();
    {
        // Loading, the quality level and the music all save preferences.
        const FullDisk full;
        Await("the seat", [] { return MatchTableItem::Instance() && State().GetTablePlayerNum() > 0; }, 120);
        UntilNextTurn([] {});
        OpponentPlays({.firstHit = 1});
    }
    EXPECT_TRUE(IsOwnTurn());
    EXPECT_TRUE(log.Contains("Cannot write " + dataFolder.Path() + "preferences.json"));
    EXPECT_TRUE(Preferences::Save());
}

INSTANTIATE_TEST_SUITE_P(, DataFolder, testing::Values("eight-ball", "snooker"));

} // namespace
} // namespace billiards
