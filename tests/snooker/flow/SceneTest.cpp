/*
 * Checks how a match scene loads, fails, fits the window and copes with lost focus. The failure
 * tests start the client, disturb it at a chosen stage and follow the error code to the lobby or
 * back to the host. What the match hands over is read before AwaitLobby, because the lobby uses it
 * up. Time is moved by hand through Clock, so long stalls and absences cost no real waiting.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/CanvasScaler.h"
#include "match/scene/MatchScene.h"
#include "shell/config/ServerProfiles.h"
#include "shell/scene/ScreenFit.h"
#include "shell/scene/UIRoot.h"
#include "tests/snooker/flow/SnookerMatch.h"

namespace billiards::frame_test {
namespace {

using testing::EndsWith;
using testing::StartsWith;

/// What the scenes of both games share is tried through snooker's, which has packs to download.
struct MatchSceneTest : SnookerMatch {
    void LaunchUntilLoading() {
        LaunchPlayer();
        Await("the scene", [] { return MatchScene::Instance && IsShown("bld_loading_Layer"); });
        RunFrames(2);
    }
    // Reports the same progress twice, 8.1 seconds apart. The unchanged values are what make it a
    // stall, so both calls must stay identical.
    static void Stall(int stage) {
        MatchScene::Instance->SetCurrentProcess(stage, 0, 1, 0.5f);
        Clock::Advance(8.1);
        MatchScene::Instance->SetCurrentProcess(stage, 0, 1, 0.5f);
    }
    // Frames run after each change of focus so that the scene notices the loss before the clock
    // jumps and the return after it.
    void StayAway(double seconds) {
        world.SetFocus(false);
        RunFrames();
        Clock::Advance(seconds);
        world.SetFocus(true);
        RunFrames();
    }
};

TEST_F(MatchSceneTest, AStalledZipIsLeftOutAndTheMatchBegins) {
    LaunchUntilLoading();
    Stall(LoadStage::kFetching);
    AwaitShown(kSearching, 120);
    EXPECT_EQ(Preferences::GetInt("is_skip_zip"), 1);
    EXPECT_EQ(Preferences::GetInt("snooker_first_loaded"), 1);
}

TEST_F(MatchSceneTest, ASecondStallEndsInTheLobbyWithItsCode) {
    LaunchUntilLoading();
    Stall(LoadStage::kManifest);
    // The first stall was forgiven and counted as 1. This one raises the count to 2 and ends the
    // match, even though it comes at a different stage.
    Stall(LoadStage::kExtractingZip);
    EXPECT_THAT(HandOver().strExceptionMsg, StartsWith("[37]Unzip["));
    EXPECT_EQ(Preferences::GetInt("is_skip_zip"), 2);
    AwaitLobby();
    AwaitText("[Err G6]");
}

TEST_F(MatchSceneTest, ADeadDownloadServerEndsWithG5AndTheLobbyWhichNeedsItTooReturnsToTheHost) {
    LaunchPlayer();
    // The address can be replaced only once the configuration has arrived, and it must happen
    // before the downloads need it.
    Await("the configuration", [] { return !ServerProfiles::GetHttpURL().empty(); });
    ServerProfiles::m_pServerInfo.m_strResourceURL = kDeadAddress;
    ASSERT_TRUE(RunUntilScene(SceneConstants::LobbyScene, 120));
    EXPECT_THAT(HandOver().data.value().szBackEventValue, EndsWith("[Err G5]"));
    EXPECT_EQ(RunUntilQuit(120).iBackEventType, AppBackCocosManager::ET_START_ERR);
}

TEST_F(MatchSceneTest, AnExceptionWhileLoadingEndsWithG2) {
    expectsExceptions = true;
    LaunchUntilLoading();
    Log::Write(LogType::Exception, "what", "where");
    AwaitLobby();
    AwaitText("[Err G2]");
}

TEST_F(MatchSceneTest, TheFirstExceptionOfAMatchEndsItWithG1) {
    expectsExceptions = true;
    StartAtOwnTurn();
    PullAndRelease(1);
    Log::Write(LogType::Exception, "what", "where");
    // Both exceptions reach the log, but the hand-over keeps the first, so a consequence cannot
    // hide its cause.
    Log::Write(LogType::Exception, "a consequence", "elsewhere");
    EXPECT_EQ(HandOver().strExceptionMsg, "[37]what\nwhere");
    AwaitLobby();
    AwaitText("Unknown Error!\n[Err G1]");
    EXPECT_FALSE(wire.IsConnected());
    EXPECT_EQ(log.Count(LogType::Exception), 2);
}

TEST_F(MatchSceneTest, TheTableStaysInSightAndPlayableInANarrowWindowAndAWideOne) {
    StartAtOwnTurn();
    // One window is 4:3, the other 2.8 times as wide as high. The ball also names the picture, and
    // potting a red and then the black gives the 8 points checked at the end.
    for (const auto& [size, ball] : {std::pair<PixelSize, int>{{1024, 768}, 1}, {{1400, 500}, kBlack}}) {
        Screen::SetSize(size);
        RunSeconds(1);
        KeepPicture(fmt::format("window-{}", ball));
        for (const PocketMeasures& pocket : kSnookerTable.pockets) {
            const Vector2 point = ScreenPointOf({pocket.centre.x, 0, pocket.centre.z});
            EXPECT_TRUE(point.x > 0 && point.x < Screen::Size().x && point.y > 0 && point.y < Screen::Size().y);
        }
        Pot(ball);
    }
    EXPECT_EQ(Score(), "8:0");
}

TEST_F(MatchSceneTest, TheCanvasesShowTheWholeDesignOnAScreenALittleLongerThanSixteenByNine) {
    LaunchUntilLoading();
    // This is 1.875:1 against 1.78:1 for sixteen by nine. Scaling such a design by width alone
    // would need a height of 1800 * 9 / 16 = 1012.5, more than the 960 there are.
    Screen::SetSize({1800, 960});
    RunFrames(2);
    const float scale = UIRoot::Find()->Find<CanvasScaler>("UI Canvas")->ScaleFactorFor(Screen::Size());
    EXPECT_LE(ScreenFit::kShortSide * scale, Screen::Size().y);
    EXPECT_LE(ScreenFit::kLongSide * scale, Screen::Size().x);
}

TEST_F(MatchSceneTest, OnlyAnAbsenceOfMoreThanAQuarterOfAnHourEndsAtTheLogin) {
    LaunchUntilLoading();
    StayAway(1);
    SeatOpponent();
    AwaitShown("MainUI", 120);
    Lose();

    // Much time passes here, but without a loss of focus it is no absence. The two stays that
    // follow lie one second either side of 900: the shorter leads to a new connection, the longer
    // to the login.
    Clock::Advance(1000);
    world.SetFocus(true);
    RunFrames();
    EXPECT_FALSE(HasQuit()) << "the focus was never lost";
    StayAway(899);
    Await("a new connection", [&] { return wire.connections == 2; });
    StayAway(901);
    EXPECT_EQ(RunUntilQuit(1).iBackScene, AppBackCocosManager::BS_QUIT_TO_LOGIN);
}

} // namespace
} // namespace billiards::frame_test
