/*
 * Tests the way from the start-up scene to a running game or back to the host. Open loads the
 * start-up scene, which registers a callback with the fake host; the test then delivers a login
 * record through it, and the game id in the record picks an entry of the configuration that the
 * fixture's constructor writes. The outcome is a game in the world or a quit record at the host,
 * whose code names the step that failed. A second start within one test needs a reset first,
 * unless the stored record is wanted.
 */
#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"
#include "resources/packs/IAssetLoad.h"
#include "shell/config/AgentProfiles.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/host/AppBehaviorDefine.h"
#include "shell/start/AppDelegate.h"
#include "shell/start/PreLoadingScene.h"
#include "tests/shell/ShellFixture.h"

namespace billiards {
namespace {

using namespace testing;

struct PlainGame : BaseScene {
    std::optional<SceneInitInfo> GetSceneInitInfo() override { return std::nullopt; }
};

// Registered as DebugConsole. Describe binds the name IsShowOnScreen to shown, so a test can see
// whether the start-up switched the console on.
struct FakeConsole : Component {
    void Describe(Fields& fields) override { fields.Add("IsShowOnScreen", shown); }
    bool shown = false;
};

std::string AloneGame(int id, std::string_view scene, std::string_view list, std::string_view hold = "True") {
    return fmt::format(R"(<game id="{}" alone_scene="TRUE"><as_screen_dir value="0"/><as_SceneName value="{}"/>
        <as_xml_res_files value="{}"/><as_xml_res_sections value="a_game_comm;"/><as_zip_file value="x.zip"/>
        <as_is_hold value="{}"/></game>)",
                       id, scene, list, hold);
}

class StartUp : public ShellFixture {
protected:
    StartUp() {
        Registry::Global().Add<PlainGame>("PlainGame");
        Registry::Global().Add<FakeConsole>("DebugConsole");
        world.AddScene("Alone", [] {});
        // Each entry sets up one outcome. The first of the two entries for id 1 must win, since
        // Second is not registered. Nobody is no known class, Camera is no game scene, id 4 names
        // no class, Nowhere is a scene that was not added, and perhaps is neither true nor false.
        Configure(R"(<game id="1" alone_scene="false"><bs_SceneClassName value="PlainGame"/></game>
                     <game id="1" alone_scene="false"><bs_SceneClassName value="Second"/></game>
                     <game id="2" alone_scene="false"><bs_SceneClassName value="Nobody"/></game>
                     <game id="3" alone_scene="false"><bs_SceneClassName value="Camera"/></game>
                     <game id="4" alone_scene="false"/>)" +
                  AloneGame(5, "Alone", "A_Game_AB_Path") + AloneGame(6, "Alone", "A_Game_AB_Path", "false") +
                  AloneGame(7, "Nowhere", "A_Game_AB_Path") + AloneGame(8, "Alone", "NoSuchList") +
                  AloneGame(9, "Alone", "A_Game_AB_Path", "perhaps"));
    }

    static void Configure(const std::string& games) {
        BuiltIn::OverrideText("GameConfig", "<configs>" + games + "</configs>");
    }
    void Open() {
        AppDelegate::LoadStartUpScene();
        RunFrames();
    }
    // Resets first, so that a loop can start several games in one test. A failed assertion here
    // leaves this method only, and the caller goes on.
    void Enter(int gameId) {
        shell::Reset();
        host.quits.clear();
        Open();
        const KinetUserLoginDataDef login{
            .iUserID = 1, .iGameID = gameId, .liMoney = 5000, .szAssetsPath = BuiltIn::PackFolder() + "/"};
        ASSERT_TRUE(host.Deliver(login.ToJson()));
    }
    KinetBackCocosDataDef RunUntilQuit() {
        // An assertion that returns cannot be used in a method with a result; if no record came,
        // at throws and ends the test.
        EXPECT_TRUE(RunUntil([&] { return !host.quits.empty(); }));
        return host.quits.at(0);
    }

    // Also read after further resets within a test, so shell::Reset has to clear this object in
    // place.
    GlobeData& data = GlobeData::GetInstance();
};

TEST_F(StartUp, TheRecordReachesTheGlobalDataAndStartsTheFirstMatchingGame) {
    Open();
    ASSERT_TRUE(host.Deliver(R"({"iUserID": 7, "szUserToken": "SECRET", "iGameID": 1, "iServerIP": 5, "iAgentID": 5,
        "szUseSection": "test", "iEnterBolckServerID": 9, "iOrientationType": 1, "llVipInfullNum": [10, 20, 0, 0]})"));
    // Six seconds pass the five after which a silent host ends the start-up, so the missing quit
    // shows that the record stopped that timer.
    RunSeconds(6);

    EXPECT_THAT(host.quits, IsEmpty());
    EXPECT_THAT(host.callback, Pair("", ""));
    EXPECT_THAT(host.turns, ElementsAre(ScreenTurn::LandscapeRight));
    EXPECT_TRUE(world.FindComponent<PlainGame>());
    EXPECT_TRUE(world.FindComponent<FakeConsole>()->shown);
    EXPECT_EQ(data.m_pEnterServerInfo.iServerIP, 5);
    EXPECT_EQ(data.m_bBlockServerID, 9);
    // An amount of 25 reaches the steps 10 and 20, which gives 2; the steps of 0 do not count.
    EXPECT_EQ(data.GetVip(25), 2);
    EXPECT_EQ(data.m_vcProxyInfo.size(), 1U);
    EXPECT_EQ(data.m_pKinetUserLoginData.szAssetsPath, Paths::PersistentData() + "/");
    EXPECT_EQ(AppBehaviorDefine::GetTmpD(), "OS 9");
    EXPECT_TRUE(log.Contains("data info 5: "));
    EXPECT_FALSE(log.Contains("SECRET"));

    // A second start-up goes on with the stored record.
    Open();
    EXPECT_THAT(host.callback, Pair("", ""));
    EXPECT_TRUE(world.FindComponent<PlainGame>());
}

TEST_F(StartUp, LongFieldsOfTheRecordAreCutInTheLog) {
    // One character of two bytes and then 1,048,576 letters: the log must give the full size,
    // 1,048,578 bytes, after a short beginning, and keep that character whole.
    const std::string nickName = "\xC3\xA9" + std::string(1 << 20, 'n');
    Open();
    const KinetUserLoginDataDef login{
        .szUseSection = "test", .iUserID = 7, .iGameID = 1, .szNickName = nickName, .szHeadUrl = nickName};
    ASSERT_TRUE(host.Deliver(login.ToJson()));
    EXPECT_TRUE(log.Contains("\xC3\xA9nnn"));
    EXPECT_TRUE(log.Contains(fmt::format("...({} bytes)", nickName.size())));
    for (const LogEntry& entry : log.Entries())
        EXPECT_LT(entry.message.size(), 16 * kLoggedFieldBytes) << entry.message.substr(0, 40);
}

TEST_F(StartUp, ALineEndInAFieldOfTheRecordStaysOnItsLineInTheLog) {
    Open();
    const KinetUserLoginDataDef login{
        .szUseSection = "test", .iUserID = 7, .iGameID = 1, .szNickName = "Ann\r\ndata info 2: forged\n"};
    ASSERT_TRUE(host.Deliver(login.ToJson()));
    // The carriage return and both line feeds come out as readable escapes. The one real line end
    // in the expected text is the log's own, which closes the field's line.
    EXPECT_TRUE(log.Contains("szNickName                = Ann\\x0d\\x0adata info 2: forged\\x0a\n"));
    EXPECT_FALSE(log.Contains("\ndata info 2: forged"));
}

TEST_F(StartUp, AnUnreadableRecordFallsBackOnTheConfiguration) {
    BuiltIn::OverrideText("agent", "[agent_info]\ngame_id=1\nagent_id=10000");
    BuiltIn::OverrideText("server", "[debug_info]\ndebug_user_id=42\ndebug_user_token=DEBUG\ndebug_server_ip=10.0.0.5\n"
                                    "debug_server_port=7000");
    Open();
    host.Deliver(R"({"szUserToken": "SECRET", )");

    const KinetUserLoginDataDef& login = AppDelegate::m_userLoginData;
    // The server's address is packed with its first number in the lowest byte: 10 becomes the 0A
    // at the end of the constant, and the last number, 5, stands at its front.
    EXPECT_EQ(std::tie(login.iUserID, login.szUserToken, login.iServerIP, login.iServerPort),
              std::tuple(42, "DEBUG", 0x0500000A, 7000));
    EXPECT_TRUE(world.FindComponent<PlainGame>());
    EXPECT_FALSE(world.FindComponent<FakeConsole>());
    EXPECT_EQ(AppBehaviorDefine::GetTmpD(), "OS 9;tt");
    // The log gives the length of the text, 26 bytes, and none of its content, since that may hold
    // the token.
    EXPECT_TRUE(log.Contains("The login record of 26 bytes cannot be read"));
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST_F(StartUp, TheRecordsOwnServerAndSideOfTheScreenStand) {
    const std::pair<int, ScreenTurn> cases[] = {
        {-1, ScreenTurn::LandscapeLeft}, {0, ScreenTurn::LandscapeLeft}, {1, ScreenTurn::LandscapeRight}};
    for (const auto& [orientation, turn] : cases) {
        shell::Reset();
        host.turns.clear();
        BuiltIn::OverrideText("server", "[debug_info]\ndebug_server_ip=10.0.0.5\ndebug_server_port=7000");
        Open();
        // A server without a port is still the record's server.
        ASSERT_TRUE(host.Deliver(
            KinetUserLoginDataDef{.iUserID = 7, .iGameID = 1, .iServerIP = 5, .iOrientationType = orientation}
                .ToJson()));
        EXPECT_THAT(host.turns, ElementsAre(turn)) << orientation;
        // The port stays 0 although the configuration offers 7000: address and port are taken
        // together from one source and not mixed.
        EXPECT_EQ(std::tie(data.m_pEnterServerInfo.iServerIP, data.m_pEnterServerInfo.iServerPort), std::tuple(5, 0));
    }
}

TEST_F(StartUp, ASilentHostEndsItAfterFiveSeconds) {
    Open();
    RunSeconds(4.9);
    EXPECT_THAT(host.quits, IsEmpty());
    RunSeconds(0.2);
    EXPECT_EQ(host.quits.at(0).szBackEventValue, "Unknown Error\n[Err A1]");
    EXPECT_FALSE(host.Deliver("{}"));
}

TEST_F(StartUp, AfterAQuarterOfAnHourThePlayerMustLogInAgain) {
    for (const bool recordArrives : {true, false}) {
        shell::Reset();
        host.quits.clear();
        Open();
        // One step of 901 seconds passes the limit of 900. With no record it also passes the five
        // seconds for a silent host, and the demand for a new login must win.
        world.Step(901);
        if (recordArrives)
            host.Deliver(R"({"iUserID": 7, "iGameID": 1})");
        const KinetBackCocosDataDef quit = RunUntilQuit();
        EXPECT_EQ(std::tie(quit.iBackScene, quit.iBackEventType, quit.iUserID),
                  std::tuple(1, 0, recordArrives ? 7 : 0));
        EXPECT_FALSE(world.FindComponent<PlainGame>());
    }
}

TEST_F(StartUp, EachWayOfFailingHasItsCode) {
    // Id 99 has no entry in the configuration. An empty last column leaves the report unchecked,
    // since every text starts with an empty one.
    const std::tuple<int, const char*, const char*> cases[] = {
        {99, "[Err A3]", ""}, {2, "[Err A3]", ""},        {3, "[Err A3]", ""},    {4, "[Err A4]", "[4]"},
        {7, "[Err P1]", ""},  {8, "[Err P3]", "[P3][8]"}, {9, "[Err A4]", "[9]"},
    };
    for (const auto& [gameId, code, reportStart] : cases) {
        Enter(gameId);
        const KinetBackCocosDataDef quit = RunUntilQuit();
        EXPECT_EQ(quit.iBackEventType, AppBackCocosManager::ET_START_ERR) << gameId;
        EXPECT_THAT(quit.szBackEventValue, EndsWith(code)) << gameId;
        EXPECT_THAT(quit.errorMessage, StartsWith(reportStart)) << gameId;
        EXPECT_EQ(std::tuple(quit.iUserID, quit.liMoney), std::tuple(1, 5000)) << "as the login record has them";
    }
}

TEST_F(StartUp, OnlyExceptionsEndItAndOnlyWhileItLives) {
    Enter(1);
    Log::Error("an ordinary error");
    EXPECT_THAT(host.quits, IsEmpty());
    EnterScene("Other");
    // The start-up is gone with its scene, so an exception caught now must not send a quit record.
    Guarded([] { throw std::runtime_error("late"); });
    EXPECT_THAT(host.quits, IsEmpty());
}

TEST_F(StartUp, QuittingReturnsToTheTestLoginWhileThatIsLoaded) {
    EnterScene(AppBackCocosManager::kTestLoginScene);
    AppBackCocosManager::QuitGameWithData(std::nullopt);
    RunFrames();
    EXPECT_EQ(world.ActiveSceneName(), "IDTokenLogin");
    EXPECT_THAT(host.quits, IsEmpty());

    EnterScene("Other");
    AppBackCocosManager::QuitGameWithData(std::nullopt);
    RunFrames();
    EXPECT_EQ(world.ActiveSceneName(), "Other");
    EXPECT_THAT(host.quits, SizeIs(1)) << "once it has gone, the host takes over";
}

TEST_F(StartUp, PreLoadingShowsTheSplashForItsMinimumAndHoldsThePacksIfAsked) {
    for (const auto& [gameId, holds] : {std::pair{6, false}, {5, true}}) {
        Enter(gameId);
        const double start = Clock::RealTime();
        RunSeconds(1.5);
        EXPECT_TRUE(IsShown("Logo"));
        KeepPicture("splash");
        ASSERT_TRUE(RunUntil([&] { return world.ActiveSceneName() == "Alone"; }));
        // The scene may not change before the splash has had its minimum, about 1.75 seconds from
        // here; at 1.5 the logo is still shown.
        EXPECT_NEAR(Clock::RealTime() - start, 1.75, 0.1);
        EXPECT_EQ(static_cast<bool>(world.Find("pre_load_wearseHouse")), holds);
        const std::string asset = Packs().Packs().at("a_game_comm").File().entries.at(0).record.name;
        const auto found = AssetUtil::GetAsset(AssetGroup::kPreloaded, asset);
        EXPECT_EQ(found.asset || found.node, holds);
    }
}

TEST_F(StartUp, PreLoadingRetriesOnceAndThenNamesTheStalledStage) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {LoadStage::kExtractingZip, "[Err P4]", "[P4][5]Pre Unzip[0] too long time"},
        {LoadStage::kManifest, "[Err P6]", "[P6][5]Pre loading too long time[type:3][asset0]"},
        {LoadStage::kFetching, "[Err P3]", "[P3][5]Loading Unknown Error![0:0:0/1:0.50]"},
    };
    for (const auto& [stage, code, report] : cases) {
        Enter(5);
        RunFrames();
        const auto scene = world.FindComponent<PreLoadingScene>();
        // The same progress reported again after 8.01 seconds counts as a stall. The first stall
        // starts a retry and sends nothing; the second ends the start with one quit record.
        for (const std::size_t quitsAfterwards : {0, 1}) {
            scene->SetCurrentProcess(stage, 0, 1, 0.5f);
            Clock::Advance(8.01);
            scene->SetCurrentProcess(stage, 0, 1, 0.5f);
            ASSERT_EQ(host.quits.size(), quitsAfterwards);
        }
        EXPECT_EQ(host.quits[0].szBackEventValue, std::string("Terjadi kesalahan saat memuat data game!") + code);
        EXPECT_EQ(host.quits[0].errorMessage, report);
    }
}

TEST_F(StartUp, OnlyAStallInAZipStageMakesLaterLoadsSkipTheZip) {
    constexpr const char* kSkipZipKey = "is_skip_zip";
    const std::pair<int, int> cases[] = {
        {BaseScene::kLoaderError, 0}, {LoadStage::kCopyingZip, 1}, {LoadStage::kManifest, 0}};
    for (const auto& [stage, skips] : cases) {
        // The key outlives a reset and must be absent before the loading starts, or the value from
        // the copying case would carry over into the next.
        Preferences::DeleteKey(kSkipZipKey);
        Enter(5);
        RunFrames();
        const auto scene = world.FindComponent<PreLoadingScene>();
        if (stage == BaseScene::kLoaderError) {
            scene->LoadAssetError("broken");
        } else {
            scene->SetCurrentProcess(stage, 0, 1, 0.5f);
            Clock::Advance(8.01);
            scene->SetCurrentProcess(stage, 0, 1, 0.5f);
        }
        EXPECT_THAT(host.quits, IsEmpty()) << stage;
        EXPECT_EQ(Preferences::GetInt(kSkipZipKey), skips) << stage;
    }
}

TEST_F(StartUp, TheBuiltInConfigurationSendsAllThreeGamesToTheBootstrap) {
    // Drops the entries that the constructor wrote, so that the built-in text is read.
    BuiltIn::ClearOverrides();
    for (const int gameId : {37, 1009, 2009}) {
        const auto entry = GameConfig::Find(BuiltIn::LoadText("GameConfig").value(), gameId);
        EXPECT_EQ(std::get<SceneClassConf>(entry.value()).className, "BootstrapSceneController");
    }
}

} // namespace
} // namespace billiards
