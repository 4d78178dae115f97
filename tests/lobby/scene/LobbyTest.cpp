/*
 * Runs the whole client against the test server, from launch to a match scene or back to the host.
 * LaunchLobby opens the lobby as a host does, and it then tries to enter a room by itself;
 * OpenLobby comes from a match and waits for the player's choice. The tests prepare accounts and
 * rooms in serverSettings before the launch, or replace addresses in ServerProfiles after
 * start-up. They judge the outcome by the visible UI, the server data in GlobeData and the record
 * given to the host on quitting.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/kit/BLD_SetLayer.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/panels/BLD_RoomListLayer.h"
#include "lobby/player/BLD_PlayerNode.h"
#include "lobby/scene/BLD_GameScene.h"
#include "resources/packs/AssetUtil.h"
#include "shell/config/ServerProfiles.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/host/PlatformAPI.h"
#include "shell/text/GlobeText.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/server/flows/ScriptedClient.h"

#include <filesystem>

namespace billiards {
namespace {

using testing::HasSubstr;
using Back = AppBackCocosManager;

/// Nothing listens on the first port.
constexpr const char* kDeadAddress = "http://127.0.0.1:1/";

class Lobby : public LobbyFixture {
protected:
    static int EnteredRoom() { return GlobeData::GetInstance().m_pEnterServerInfo.iRoomID; }
    static std::string Words(Tips tip) { return GlobeText::GetBaseText(tip); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The reference
    // is good only while the loading scene exists.
    BLD_GameScene& AwaitLoading() {
        EXPECT_TRUE(RunUntilShown("bld_loading_Layer"));
        return *world.FindComponent<BLD_GameScene>();
    }
    static bool IsPlaying(std::string_view clip) {
        return std::ranges::any_of(World::Current().FindComponents<AudioSource>(),
                                   [&](const Handle<AudioSource>& source) {
                                       return source->IsPlaying() && source->GetClip()->Name() == clip;
                                   });
    }
    /// Start-up reads the configuration, and the scenes after it take their addresses from there.
    void AwaitStartUp() {
        // Tests that put in a dead address must wait for this, or start-up would write the real
        // one over it.
        ASSERT_TRUE(RunUntil([] { return !ServerProfiles::GetHttpURL().empty(); }));
    }
};

TEST_F(Lobby, TheBootstrapOpensTheHostsGameAndKeepsTheLoadingLayer) {
    Launch("private-1");
    ASSERT_TRUE(RunUntilScene(SceneConstants::EightBallScene));
    // The scene has already changed here, so the layer has outlived the bootstrap that loaded it.
    EXPECT_TRUE(AssetUtil::GetNode(AssetGroup::kPreloaded, AssetConstants::LoadingLayerAsset));
}

class DamagedBootstrap : public Lobby {
protected:
    /// The record with which a bootstrap gives up on a damaged pack, for a player of that language.
    KinetBackCocosDataDef QuitFor(int language) {
        KinetUserLoginDataDef login = LoginOf("snooker-1");
        login.iLaguageType = language;
        // An unusual amount, so the check below can tell that the player's own money is returned.
        login.liMoney = 4321;
        Launch(login);
        ReplaceFile(dataFolder.Path() + "/Pavena_Knt_Res/billiards_loading", AsBytes("damaged"));
        const KinetBackCocosDataDef quit = RunUntilQuit();
        EXPECT_EQ(std::tuple(quit.iUserID, quit.liMoney), std::tuple(login.iUserID, 4321)) << "the player";
        return quit;
    }
};

TEST_F(DamagedBootstrap, ReturnsToTheHostWithThePlayerAndAnEnglishText) {
    EXPECT_EQ(QuitFor(1).szBackEventValue, "The game data could not be loaded!\n[Err B5]");
}

TEST_F(DamagedBootstrap, SpeaksIndonesianToAnIndonesianPlayer) {
    EXPECT_EQ(QuitFor(0).szBackEventValue, "Terjadi kesalahan saat memuat data game!\n[Err B5]");
}

TEST_F(Lobby, DownloadsItsPacksBehindABarThatOnlyRisesThenEntersTheThirdRoom) {
    LaunchLobby(LoginOf("lobby"));
    const std::string pack = dataFolder.Path() + "/Pavena_Knt_Res/billiards_lobby";
    // The pack must be absent at first, or its presence at the end would not prove a download.
    EXPECT_FALSE(std::filesystem::exists(pack));
    AwaitLoading();
    std::vector<float> percents;
    // The condition runs again and again while waiting, so it also collects each percentage shown
    // and checks that the lobby's main screen does not appear on the way.
    ASSERT_TRUE(RunUntil([&] {
        if (IsShown("TextPercent"))
            percents.push_back(std::stof(TextOf("TextPercent")));
        EXPECT_FALSE(IsShown("MainUI"));
        return world.ActiveSceneName() == SceneConstants::EightBallScene;
    }));
    EXPECT_TRUE(std::ranges::is_sorted(percents)) << testing::PrintToString(percents);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::filesystem::exists(pack));
    EXPECT_EQ(EnteredRoom(), 103);
    // The room's lower limit is copied into the login record, where the match can read it.
    EXPECT_EQ(GlobeData::GetInstance().m_pKinetUserLoginData.szRoomMinLimitedMoney, "10000");
}

TEST_F(Lobby, ArrivesWithItsSoundAlsoWhenItStaysHidden) {
    LaunchLobby(LoginOf("lobby"));
    // Quitting also ends the wait, so a failed start shows up at once instead of running into the
    // time limit.
    ASSERT_TRUE(RunUntil([] { return IsPlaying("sound_8ball_tolobby") || HasQuit(); }));
    EXPECT_FALSE(IsShown("MainUI"));
    ASSERT_TRUE(RunUntilScene(SceneConstants::EightBallScene));
}

TEST_F(Lobby, EntersTheServerThatTheHostNamed) {
    const KinetUserLoginDataDef login = LoginOf("snooker-1");
    LaunchLobby(login);
    ASSERT_TRUE(RunUntilScene(SceneConstants::SnookerScene));
    // The port comes from the host's login and not from a room the lobby picked.
    EXPECT_EQ(GlobeData::GetInstance().m_pEnterServerInfo.iServerPort, login.iServerPort);
}

TEST_F(Lobby, ADirectEntryThatFailsSaysWhyAndShowsTheLobby) {
    // This is below the 10000 that the third room asks, so the direct entry fails, but it is
    // enough for room 102, chosen by hand below.
    serverSettings.AccountFor("lobby").money = 3'000;
    LaunchLobby(LoginOf("lobby"));
    AwaitLobby();
    EXPECT_EQ(DialogText(), Words(Tips::lackOfGold));
    TapAndSettle("BtnConfirm");
    TapAndSettle("btn_8ball");
    Tap("room_2/btn_room");
    ASSERT_TRUE(RunUntilScene(SceneConstants::EightBallScene));
    EXPECT_EQ(EnteredRoom(), 102);
}

TEST_F(Lobby, AHostsServerThatCannotBeEnteredLeavesALobbyWithTheRoomsOfBothGames) {
    // The lobby offers no private rooms.
    LaunchLobby(LoginOf("private-1"));
    ASSERT_TRUE(RunUntilShown(kDialogText));
    EXPECT_EQ(DialogText(), Words(Tips::maintenance));
    AwaitLobby();
    // The host named only one game, yet both must have their rooms, and the message must not come
    // back when a game is opened.
    for (const char* game : {"btn_8ball", "btn_snooker"}) {
        TapAndSettle(game);
        EXPECT_EQ(DialogText(), "") << game;
        EXPECT_EQ(TextOf("room_1/num_base_point"), "500") << game;
        TapAndSettle("btn_back");
    }
}

TEST_F(Lobby, AHostThatLetsThePlayerChooseShowsTheLobbyAtOnce) {
    // The same login enters the third room by itself elsewhere; openLobby alone makes the lobby
    // wait for a choice.
    LaunchWith({.login = LoginOf("lobby"), .configFolder = ConfigFolder(), .openLobby = true});
    AwaitLobby();
    EXPECT_EQ(DialogText(), "");
    TapAndSettle("btn_snooker");
    Tap("room_3/btn_room");
    ASSERT_TRUE(RunUntilScene(SceneConstants::SnookerScene));
    EXPECT_EQ(EnteredRoom(), 203);
}

TEST_F(Lobby, AfterAMatchItShowsMoneyRoomsAndPlayersAndWaitsForAChoice) {
    serverSettings.AccountFor("eight-ball-1").money = 300'000;
    // Without seats the room counts as full, whatever the player's money.
    serverSettings.RoomFor(202).seats = 0;
    const KinetUserLoginDataDef other = LoginOf("snooker-2");
    // A second player speaks to the game server directly, so that one snooker room has somebody
    // online. The object lives to the end of the test and keeps the connection open.
    server::ScriptedClient guest(other.iServerPort);
    guest.Send(0xFFA0, AuthenReqDef{.UserID = other.iUserID, .UserToken = other.szUserToken});
    guest.Skip({0xFFA1, 0xA001});
    guest.Send(0xA008, GameSitDownReqDef{.TableNumExtra = -1});
    // Waits for the answer to the sit-down request, so the guest is seated before the lobby asks
    // for the numbers.
    guest.Expect(0xA009);

    OpenLobby(LoginOf("eight-ball-1"));
    EXPECT_EQ(TextOf("Player_Info/MoneyInfo/num_jb"), "300K");
    TapAndSettle("BtnHeadIcon");
    EXPECT_EQ(TextOf("text_money"), "300,000");
    // The text carries markup around the number, so only the part between the tags is compared.
    EXPECT_THAT(TextOf("text_win_rate"), HasSubstr(">50%<"));
    Tap(Vector2(20, 20));

    TapAndSettle("btn_snooker");
    // The numbers of players may arrive after the list of rooms, so the guest's room is awaited
    // before room 1 is checked for zero.
    ASSERT_TRUE(RunUntil([] { return TextOf("room_3/num_online") != "0"; }));
    EXPECT_EQ(TextOf("room_1/num_online"), "0");
    EXPECT_EQ(TextOf("room_2/num_base_point"), "2K");
    EXPECT_EQ(TextOf("room_2/num_limit_moeny"), "2K ~ 1M");
    // The 300K are above the first room's limit of 200K. They fit the second room's 2K to 1M, so
    // there the missing seats are the reason.
    for (const auto& [room, warning] : {std::pair{"room_1/btn_room", "200K"}, {"room_2/btn_room", "room is full"}}) {
        TapAndSettle(room);
        EXPECT_THAT(DialogText(), HasSubstr(warning));
        Tap("BtnConfirm");
    }
    Tap("room_4/btn_room");
    ASSERT_TRUE(RunUntilScene(SceneConstants::SnookerScene));
    EXPECT_EQ(EnteredRoom(), 204);
}

TEST_F(Lobby, ANewcomerWithoutMoneyFindsSnookerLockedAndIsSentToTopUp) {
    serverSettings.AccountFor("lobby").money = 100;
    // One game played is too few for snooker, which is checked before any room is offered.
    serverSettings.AccountFor("lobby").eightBall = {.played = 1};
    OpenLobby(LoginOf("lobby"));
    TapAndSettle("btn_snooker");
    EXPECT_THAT(DialogText(), HasSubstr("unlock Snooker"));
    Tap("BtnConfirm");

    TapAndSettle("btn_8ball");
    TapAndSettle("room_1/btn_room");
    EXPECT_EQ(DialogText(), Words(Tips::lackOfGoldRecharge));
    Tap("BtnConfirm");
    const KinetBackCocosDataDef quit = RunUntilQuit(1);
    // The event type tells the host to offer a top-up, and the money goes back unchanged.
    EXPECT_EQ(std::pair(quit.iBackEventType, quit.liMoney), (std::pair<int, std::int64_t>(Back::ET_NO_MONEY, 100)));
}

TEST_F(Lobby, AMatchsErrorIsShownAndReportedOnce) {
    *handOver = {Back::CreateErrorMsgOnlyData("Broken [Err G1]"), "[1009]the details"};
    OpenLobby(LoginOf("eight-ball-1"));
    EXPECT_EQ(DialogText(), "Broken [Err G1]");
    TapAndSettle("BtnConfirm");
    // Opening the room list and returning gives the error a chance to appear a second time.
    TapAndSettle("btn_8ball");
    TapAndSettle("btn_back");
    EXPECT_EQ(DialogText(), "");
    // Counts the server's journal lines that contain the details. The report arrives some time
    // after the dialog, so the test waits for the first one and then requires that it is the only
    // one.
    const auto reports = [this] {
        return std::ranges::count_if(ServerJournal(),
                                     [](const std::string& line) { return line.find("the details") != line.npos; });
    };
    ASSERT_TRUE(RunUntil([&] { return reports() > 0; }));
    EXPECT_EQ(reports(), 1);
}

TEST_F(Lobby, AGameThatStillHoldsThePlayerIsEntered) {
    // Set before the launch, because the match scene passes this object on when it starts. Game 37
    // selects the snooker scene, 202 the room and 9 the blocked server.
    handOver->data = {
        .iBackEventType = Back::ET_BLOCK_GAME, .iBlockGameID = 37, .iBlockCenterServerID = 202, .iBlockServerID = 9};
    LaunchFromMatch(LoginOf("eight-ball-1"));
    ASSERT_TRUE(RunUntilScene(SceneConstants::SnookerScene));
    EXPECT_EQ(EnteredRoom(), 202);
    EXPECT_EQ(GlobeData::GetInstance().m_bBlockServerID, 9);
}

TEST_F(Lobby, ASecondVisitNeedsNeitherDownloadsNorTheService) {
    OpenLobby(LoginOf("lobby"));
    // Assigning the whole structure also empties the fields not named here, the backup address
    // among them.
    ServerProfiles::m_pServerInfo = {.m_strResourceURL = kDeadAddress, .m_strHttpURL = kDeadAddress};
    world.LoadScene("Match");
    RunFrames(3);
    // The first lobby must be gone by now, or AwaitLobby would return at once because of it.
    ASSERT_FALSE(IsShown("MainUI"));
    AwaitLobby();
    TapAndSettle("btn_8ball");
    EXPECT_EQ(TextOf("room_4/num_limit_moeny"), "200K +");
    EXPECT_EQ(DialogText(), "");
}

TEST_F(Lobby, ADeadServiceLeadsBackToTheHost) {
    LaunchLobby(LoginOf("lobby"));
    AwaitStartUp();
    // The backup has to be dead as well, or the client could go on through it.
    ServerProfiles::m_pServerInfo.m_strHttpURL = ServerProfiles::m_pServerInfo.m_strHttpURLBak = kDeadAddress;
    ASSERT_TRUE(RunUntilShown(kDialogText, 120));
    // The message must still be there after two more seconds.
    RunSeconds(2);
    EXPECT_EQ(DialogText(), Words(Tips::networkException));
    Tap("BtnConfirm");
    EXPECT_EQ(RunUntilQuit(1).iBackEventType, Back::ET_NOTHING);
}

TEST_F(Lobby, ARefusalShowsTheServicesOwnWords) {
    KinetUserLoginDataDef login = LoginOf("lobby");
    login.szUserToken = "wrong";
    LaunchFromMatch(login);
    ASSERT_TRUE(RunUntilShown(kDialogText));
    RunSeconds(2);
    // The wording belongs to the service, so the test only rules out an empty text and the
    // client's own network message.
    EXPECT_THAT(DialogText(), testing::AllOf(testing::Ne(""), testing::Ne(Words(Tips::networkException))));
    Tap("BtnConfirm");
    EXPECT_TRUE(HasQuit());
}

TEST_F(Lobby, ADeadDownloadServerEndsWithB5) {
    LaunchLobby(LoginOf("lobby"));
    AwaitStartUp();
    // Only the downloads fail here; the service keeps its working address.
    ServerProfiles::m_pServerInfo.m_strResourceURL = kDeadAddress;
    const KinetBackCocosDataDef quit = RunUntilQuit();
    EXPECT_EQ(quit.szBackEventValue, "Terjadi kesalahan saat memuat data game!\n[Err B5]");
    EXPECT_THAT(quit.errorMessage, testing::StartsWith("[bld]"));
}

// The stages of two stalls in a row, the error code the second must give, and the value expected
// under "is_skip_zip" afterwards.
struct StallCase {
    int first, second;
    const char* code;
    int skipZip;
};

class LobbyStall : public Lobby, public testing::WithParamInterface<StallCase> {
protected:
    // Reports the same progress twice with 8.1 seconds between. Advancing the clock runs no
    // frames, so the scene sees time pass without any progress.
    static void Stall(BaseScene& scene, int stage) {
        scene.SetCurrentProcess(stage, 0, 1, 0.5f);
        Clock::Advance(8.1);
        scene.SetCurrentProcess(stage, 0, 1, 0.5f);
    }
};

TEST_P(LobbyStall, TheFirstIsRetriedAndTheSecondEndsWithItsCode) {
    LaunchLobby(LoginOf("lobby"));
    BLD_GameScene& scene = AwaitLoading();
    RunFrames(2);
    Stall(scene, GetParam().first);
    // The first stall must only cause a retry. The second then ends the game, with a code that
    // depends on both stages.
    EXPECT_FALSE(HasQuit());
    Stall(scene, GetParam().second);
    EXPECT_THAT(RunUntilQuit(0).szBackEventValue, testing::EndsWith(GetParam().code));
    EXPECT_EQ(Preferences::GetInt("is_skip_zip"), GetParam().skipZip);
}

// The codes differ by stage: after a first stall in stage 4, a second in 2, 0 or 4 gives B6, B7 or
// B9. The test's name is cut from the code, "[Err B6]" giving "B6", because names may not contain
// brackets or spaces.
INSTANTIATE_TEST_SUITE_P(Stages, LobbyStall,
                         testing::Values(StallCase{4, 2, "[Err B6]", 2}, StallCase{4, 0, "[Err B7]", 1},
                                         StallCase{0, 0, "[Err B8]", 2}, StallCase{4, 4, "[Err B9]", 0}),
                         [](const auto& info) { return std::string(info.param.code).substr(5, 2); });

TEST_F(Lobby, AnExceptionEndsWithB2WhileLoading) {
    // Set before the launch, because this test logs an exception on purpose.
    expectsExceptions = true;
    LaunchLobby(LoginOf("lobby"));
    AwaitLoading();
    Log::Write(LogType::Exception, "what", "where");
    const KinetBackCocosDataDef quit = RunUntilQuit(1);
    EXPECT_THAT(quit.szBackEventValue, testing::EndsWith("[Err B2]"));
    // The details are the prefix, the message and the trace, with a line break between the last
    // two.
    EXPECT_EQ(quit.errorMessage, "[bld_2]what\nwhere");
}

TEST_F(Lobby, TheHostsTextIsLoggedWithoutTheToken) {
    LaunchLobby(LoginOf("lobby"));
    AwaitLoading();
    // Delivery is asserted, and so is the logged line below; otherwise a missing token could
    // simply mean that nothing was logged.
    ASSERT_TRUE(PlatformAPI::DeliverMessage("BLD_GameScene", "CallBackKinetMessage", R"({"szUserToken":"s3cret"})"));
    EXPECT_TRUE(log.Contains("CallBackKinetEvent res:{"));
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(Lobby, SettingsSurviveARestart) {
    OpenLobby(LoginOf("lobby"));
    TapAndSettle("BtnMenu");
    TapAndSettle("btn_set");
    Tap("Btn_Music_bg");
    Tap("Btn_Shake_bg");
    Drag("Sensitivity/Slider/Travel/Handle", {400, 0}, 0.1f);
    Tap("SetLayer/content_node/btn_close");

    // Reads the preferences anew, as after a restart, so the checks below depend on what was
    // stored.
    Preferences::Reload();
    world.LoadScene("Match");
    // The static switch would survive the scene change, so it is set to the opposite value. Only
    // the stored setting can turn it off again.
    BLD_SoundManage::m_bIsShakeOn = true;
    // Gives the old lobby time to go, so that AwaitLobby waits for the new one.
    RunFrames(3);
    AwaitLobby();
    TapAndSettle("BtnMenu");
    TapAndSettle("btn_set");
    for (const auto& [name, isOn] : {std::pair{"ToggleMusic", false}, {"ToggleSound", true}, {"ToggleShake", false}})
        EXPECT_EQ(Shown(name).GetComponent<Toggle>()->IsOn(), isOn) << name;
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Preferences::GetInt("ld_sf_shake", -1), 0);
    EXPECT_EQ(Preferences::GetFloat(BLD_SetLayer::SAVE_KEY_SENSITIVITAS), 2);
}

} // namespace
} // namespace billiards
