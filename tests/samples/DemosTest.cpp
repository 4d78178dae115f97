/*
 * Launches the demo scenes by name and follows them from the loading screen to the record they
 * hand over on quitting. Most steps wait for a text, a node or a panel to appear or go, then tap a
 * button to move on. The tests of load errors and stalls don't wait for a real one: once the
 * loading panel exists, they call the scene's own load events with chosen values. The quit record
 * is then compared with the account in serverSettings or with the expected error texts.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Preferences.h"
#include "resources/msgbox/CMsgBox.h"
#include "resources/packs/IAssetLoad.h"
#include "samples/demos/DemoLoadingPanels.h"
#include "samples/demos/Demo_AS_GameScene.h"
#include "shell/data/GDUtil.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/host/HostRecords.h"
#include "shell/panels/SplashPanel.h"
#include "tests/samples/SampleFixture.h"

#include <gmock/gmock.h>
#include <stdexcept>
#include <string>

namespace billiards::samples {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Demos : public SampleFixture {
protected:
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void WaitForAloneScene(const std::string& name) {
        ASSERT_TRUE(RunUntilText("TextInfo", "loading : 当前场景 : " + name));
        const double shownAt = Clock::RealTime();
        ASSERT_TRUE(RunUntilText("TextProcess", "100%"));
        KeepPicture("demo-alone-loading");
        ASSERT_TRUE(RunUntil([] { return !Demo_AS_LoadingPannel::Instance; }));
        // The loading screen must stay for nearly two seconds of the engine's clock, however soon
        // the load is through.
        EXPECT_GT(Clock::RealTime() - shownAt, 1.9);
        // The expected text stops at the colon, which leaves the server's port open.
        EXPECT_THAT(TextOf("mainPannel/TextInfo"),
                    HasSubstr("当前场景 : " + name + "\n屏幕方向 : 横屏\n连接服务器 : 127.0.0.1:"));
        KeepPicture(name);
    }

    // The figures must be those of the account that the server keeps for this login, which shows
    // that the scene quits with the player's data and not with blanks.
    void ExpectQuitWithFiguresOf(const char* login) {
        const KinetBackCocosDataDef record = RunUntilQuit();
        EXPECT_EQ(record.iBackEventType, AppBackCocosManager::ET_NOTHING);
        EXPECT_EQ(record.iUserID, serverSettings.AccountFor(login).userId);
        EXPECT_EQ(record.liMoney, serverSettings.AccountFor(login).money);
    }
};

TEST_F(Demos, TheLandscapeSampleAuthenticatesInProcessAndQuits) {
    Launch("landscape");
    ASSERT_TRUE(RunUntilText("TextProcess", "%"));
    KeepPicture("landscape-loading");
    ASSERT_TRUE(RunUntilText("textGame", "这是个横版游戏"));
    ASSERT_TRUE(RunUntil([&] { return log.Contains("ServerName=VGame Single"); }));
    EXPECT_EQ(GDUtil::myPlay()->iUserID, serverSettings.AccountFor("landscape").userId);
    KeepPicture("landscape");

    CMsgBox::ShareMsgBox().Show("Note", MsgBoxType::MESSAGE_WORNING);
    EXPECT_EQ(Shown("HG_MsgBoxPanel/Msg/content_node/btn_confirm").LocalPosition().y, -94);
    Tap("btn_confirm");
    Tap("btnExit");
    EXPECT_EQ(RunUntilQuit().iBackEventType, AppBackCocosManager::ET_NOTHING);
}

TEST_F(Demos, TheAloneScenesLeadToEachOtherAndQuit) {
    Launch("demo-alone");
    // Each pass ends with a tap that leads to the other scene. The third leaves A, so the wait
    // after the loop is for B, and the quit is tried from there.
    for (const char* scene : {"DemoScene_A", "DemoScene_B", "DemoScene_A"}) {
        ASSERT_NO_FATAL_FAILURE(WaitForAloneScene(scene));
        Tap("BtnChangeScene");
    }
    ASSERT_NO_FATAL_FAILURE(WaitForAloneScene("DemoScene_B"));
    Tap("BtnTest");
    ExpectQuitWithFiguresOf("demo-alone");
}

TEST_F(Demos, AnExceptionEndsAnAloneScene) {
    expectsExceptions = true;
    Launch("demo-alone");
    ASSERT_NO_FATAL_FAILURE(WaitForAloneScene("DemoScene_A"));
    Guarded([] { throw std::runtime_error("broken"); });
    const KinetBackCocosDataDef record = RunUntilQuit();
    // The text for the player is a general one with a code and says nothing of "broken";
    // errorMessage is where the place of the error is named.
    EXPECT_EQ(record.szBackEventValue, "Unknown Error!\n[Err B1]");
    EXPECT_THAT(record.errorMessage, StartsWith("[demo_a_1]"));
}

TEST_F(Demos, ProgressIsWeightedByPackAndTheSecondLoadErrorQuits) {
    Launch("demo-alone");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Demo_AS_LoadingPannel::Instance); }));
    RunFrames();
    Demo_AS_GameScene_A& scene = *Demo_AS_GameScene_A::Instance;
    // The events are fed in by hand: one load reported as finished, then a manifest stage half
    // done. The panel must show 0.45 and not the plain 0.5, so the scene converts a stage's
    // fraction before passing it on.
    scene.LoadAssetFinal();
    scene.SetCurrentProcess(LoadStage::kManifest, 0, 1, 0.5f);
    EXPECT_FLOAT_EQ(Demo_AS_LoadingPannel::Instance->m_fProcessFromGame, 0.45f);

    // The first error is forgiven: the scene neither quits nor notes that the zip should be
    // skipped. The second one quits, and its text ends up in errorMessage.
    scene.LoadAssetError("first");
    EXPECT_FALSE(HasQuit());
    EXPECT_EQ(Preferences::GetInt("demo_a_is_skip_zip"), 0);
    scene.LoadAssetError("second");
    const KinetBackCocosDataDef record = RunUntilQuit();
    EXPECT_THAT(record.szBackEventValue, EndsWith("[Err G5]"));
    EXPECT_EQ(record.errorMessage, "1_-1_second");
}

TEST_F(Demos, AStalledZipIsSkippedFromThenOn) {
    Launch("demo-alone");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Demo_AS_LoadingPannel::Instance); }));
    RunFrames();
    Demo_AS_GameScene_A::Instance->SetCurrentProcess(LoadStage::kFetching, 0, 1, 0.5f);
    Clock::Advance(8.5);
    // The same progress again after 8.5 seconds on the clock counts as a stall. The skip is kept
    // in the preferences, so it holds for later launches, and this one must still reach its main
    // panel.
    Demo_AS_GameScene_A::Instance->SetCurrentProcess(LoadStage::kFetching, 0, 1, 0.5f);
    EXPECT_EQ(Preferences::GetInt("demo_a_is_skip_zip"), 1);
    EXPECT_TRUE(RunUntilShown("mainPannel/BtnQuit"));
}

TEST_F(Demos, TheScriptStartDemoLoadsBehindTwoScreensAndQuits) {
    Launch("demo-script");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SplashPanel::GetInstance()); }));
    ASSERT_TRUE(RunUntilShown("loading/TextProcess"));
    RunSeconds(0.3);
    // stoi reads the leading digits and ignores what follows them. After 0.3 seconds the figure
    // may be at most 33, so the display must not jump ahead.
    EXPECT_LE(std::stoi(TextOf("loading/TextProcess")), 33);
    KeepPicture("demo-script-loading");
    // The splash and the loading panel go separately, so both must be gone before the scene behind
    // them is read.
    ASSERT_TRUE(RunUntil([] { return !Demo_LoadingPannel::Instance && !SplashPanel::GetInstance(); }));
    EXPECT_THAT(TextOf("TextInfo"), HasSubstr("当前游戏 : 9002 (  )\n屏幕方向 : 横屏\n游戏方向 : 横屏\n"));
    KeepPicture("demo-script");
    Tap("BtnQuit");
    ExpectQuitWithFiguresOf("demo-script");
}

} // namespace

} // namespace billiards::samples
