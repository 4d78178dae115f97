/*
 * Plays whole visits: log in as a guest or with an account, enter the lobby, choose a room, play,
 * leave, and start again with only the files left. Start begins each run, EnterLobbyAsGuest builds
 * on it, and VisitSampleGame needs the lobby to be open and returns to it. These helpers contain
 * fatal assertions, so tests wrap them in ASSERT_NO_FATAL_FAILURE. Changes to serverSettings come
 * before the login, so that the player and the rooms are made from them.
 */
#include "engine/app/Finger.h"
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/dispatch/DispatcherUtil.h"
#include "foundation/util/Tools.h"
#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/LobbyReplies.h"
#include "foundation/wire/XConvert.h"
#include "samples/lobby/LobbyLogicCommand.h"
#include "samples/lobby/RoomPanel.h"
#include "samples/login/LG_GlobalParams.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/text/GlobeText.h"
#include "shell/text/Tips.h"
#include "tests/samples/SampleFixture.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <string>
#include <string_view>
#include <vector>

namespace billiards::samples {
namespace {

using testing::HasSubstr;
using testing::Not;

class SampleChain : public SampleFixture {
protected:
    // Long and unusual enough that finding it in a file or in the log can't be chance.
    static constexpr const char* kPassword = "chalk and cue";

    SampleChain() { serverSettings.password = kPassword; }

    /// Also a restart: all but the files is forgotten.
    void Start() {
        LaunchWith({.configFolder = ConfigFolder(), .scene = "SampleLogin"});
        // Reads the preferences from their file again, so a value that was held only in memory
        // doesn't survive the restart.
        Preferences::Reload();
        RunFrames();
    }

    void WaitForLoginPanel() {
        // The tip must be seen first and then go; waiting only for its absence would succeed
        // before it had appeared.
        ASSERT_TRUE(RunUntilShown("MsgBoxPanel/Tips"));
        ASSERT_TRUE(RunUntil([] { return !IsShown("MsgBoxPanel/Tips"); }));
    }

    void EnterLobbyAsGuest() {
        Start();
        WaitForLoginPanel();
        KeepPicture("login");
        Tap("btnGuestLogin");
        ASSERT_TRUE(RunUntilText("textNickName", "Guest(ID:"));
        RunFrames(2);
    }

    void SubmitAccount(const std::string& userId, const std::string& password) {
        Shown("inputUserID").GetComponent<InputField>()->SetText(userId);
        Shown("inputPassword").GetComponent<InputField>()->SetText(password);
        KeepPicture("account");
        Tap("btnLogin");
    }

    void ChooseRoom(int row) {
        // After a refused choice the panel is still open, so the lobby's button is tapped only
        // when it is needed.
        if (!IsShown("RoomPanel"))
            Tap("btnRooms");
        RunFrames(2);
        KeepPicture("rooms");
        // The rows have a play button each, so the tap goes to the point of this row's button
        // rather than to a name. Row 0 is room 101, row 1 is 102 and so on.
        Tap(Finger::PointOf(world.FindComponent<RoomPanel>()->lisUIRoomInfo.at(row)->btnPlay->GetNode()));
    }

    void VisitSampleGame() {
        ChooseRoom(1);
        ASSERT_TRUE(RunUntilText("textGame", "SERVER_ID:102"));
        EXPECT_TRUE(Screen::IsPortrait());
        ASSERT_TRUE(RunUntil([&] { return log.Contains("ServerName=Room 102"); }));
        // The player idles for 25 seconds to show that both connections, under the main key and
        // the all key, outlast a quiet spell and that no error box opens.
        RunSeconds(25);
        KeepPicture("game");
        for (const std::string& key : {GDUtil::globalParams()->m_strMainKey, GDUtil::globalParams()->m_strAllKey})
            EXPECT_TRUE(DispatcherUtil::GetDispatcher(key)->IsConnect()) << key;
        EXPECT_EQ(BoxText(), "");

        Tap("btnExit");
        KeepPicture("game-exit");
        Tap("btn_confirm");
        ASSERT_TRUE(RunUntilText("textNickName", "(ID:"));
        EXPECT_FALSE(Screen::IsPortrait());
    }

    void ExpectKeptSecret(const std::string& secret) {
        // An empty secret would be found in every file, and a very short one could turn up by
        // chance.
        ASSERT_GE(secret.size(), 8u);
        EXPECT_FALSE(log.Contains(secret));
        // Searches the raw bytes of every file in the data folder, so it finds a secret that was
        // written out as it is, not one stored in another form.
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            const Bytes content = file.is_regular_file() ? ReadFile(file.path()).value() : Bytes();
            EXPECT_EQ(AsText(content).find(secret), std::string::npos) << file.path();
        }
    }

    int CountLogged(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            log.Entries(), [&](const LogEntry& entry) { return entry.message.starts_with(text); }));
    }
};

TEST_F(SampleChain, AGuestPlaysAndIsLoggedInAgainAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyAsGuest());
    KeepPicture("lobby");
    const std::string player = TextOf("textNickName");
    EXPECT_EQ(TextOf("Player/Amount/Text"), "100000");
    ASSERT_NO_FATAL_FAILURE(VisitSampleGame());
    EXPECT_EQ(TextOf("textNickName"), player);

    Start();
    ASSERT_TRUE(RunUntilText("textNickName", player));
    // One registration and two logins: the second run used the remembered guest and did not create
    // another.
    EXPECT_EQ(CountLogged("Attribution: register_account"), 1);
    EXPECT_EQ(CountLogged("Attribution: login_game"), 2);
    ExpectKeptSecret(GDUtil::myPlay()->szUserToken);
    ExpectKeptSecret(LG_GlobalParams().m_pLocalUserLoginInfo.szGuestCode);
    // Proves that something was saved, without which the search for secrets would have had nothing
    // to look through.
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() + "UserPrefs.xml"));

    // Leaving the lobby must not lead straight back into it.
    Tap("btnExit");
    Tap("btn_confirm");
    ASSERT_NO_FATAL_FAILURE(WaitForLoginPanel());
    // Three seconds give an unwanted automatic login the time to happen before the scene is
    // checked.
    RunSeconds(3);
    EXPECT_EQ(world.ActiveSceneName(), "SampleLogin");
}

TEST_F(SampleChain, AnAccountNeedsItsPasswordAndIsLoggedInAgainAfterARestart) {
    const std::string userId = std::to_string(serverSettings.AccountFor("lobby").userId);
    Start();
    ASSERT_NO_FATAL_FAILURE(WaitForLoginPanel());
    Tap("btnIDLogin");
    // No message box may open for any of these: an id of three digits, a password of three letters
    // that take six bytes in UTF-8, and an id above 2,147,483,647, the largest 32-bit number.
    for (const auto& [id, password] :
         {std::pair{"123", "long enough"}, {"100007", "ééé"}, {"9999999999", "long enough"}}) {
        SubmitAccount(id, password);
        EXPECT_FALSE(IsShown("MsgBoxPanel")) << id;
    }

    SubmitAccount(userId, "a wrong one");
    ASSERT_TRUE(RunUntilText("content_node/Message", "password is wrong"));
    // A password that the server turned down must not be kept for the next start.
    EXPECT_EQ(LG_GlobalParams().m_pLocalUserLoginInfo.szAccountPassword, "");
    Tap("btn_confirm");
    SubmitAccount(userId, kPassword);
    ASSERT_TRUE(RunUntilText("textNickName", "Eko(ID:" + userId + ")"));
    RunFrames(2);
    ASSERT_NO_FATAL_FAILURE(VisitSampleGame());

    Start();
    ASSERT_TRUE(RunUntilText("textNickName", "Eko(ID:" + userId + ")"));
    // Neither the password, nor its MD5, nor the session token may be readable on disk or in the
    // log, although the restart has just logged in without asking.
    for (const std::string& secret :
         {std::string(kPassword), Tools::StrToMD5(kPassword), GDUtil::myPlay()->szUserToken})
        ExpectKeptSecret(secret);
}

TEST_F(SampleChain, TheLobbyRefusesRoomsThatDoNotFitThePlayer) {
    // The guest holds exactly the maximum of room 101, which already counts as too much, and one
    // coin less than room 103 asks for. Both edges are thus tested with one sum.
    serverSettings.guestMoney = serverSettings.RoomFor(101).maxMoney;
    serverSettings.RoomFor(103).minMoney = serverSettings.guestMoney + 1;
    ASSERT_NO_FATAL_FAILURE(EnterLobbyAsGuest());

    // Play-now looks for game 10 until a room has been chosen.
    Tap("btnPlayNow");
    EXPECT_EQ(BoxText(), GlobeText::GetBaseText(Tips::lackOfGoldGet));
    Tap("btn_confirm");
    ChooseRoom(0);
    EXPECT_THAT(BoxText(), HasSubstr("200000 coins"));
    Tap("btn_confirm");
    ChooseRoom(2);
    EXPECT_EQ(BoxText(), GlobeText::GetBaseText(Tips::lackOfGoldRecharge));
    Tap("btn_confirm");
    // With no time left the room counts as closed, and the player gets a passing tip instead of a
    // box.
    world.FindComponent<RoomPanel>()->lisUIRoomInfo[1]->roomItemInfo.pHttpServerInfo.iLongTime = 0;
    ChooseRoom(1);
    EXPECT_THAT(TextOf("Tips/Panel/Text"), HasSubstr(GlobeText::GetBaseText(Tips::roomNotOpen)));
    RunSeconds(2);

    Tap("RoomPanel/content_node/btn_close");
    EXPECT_EQ(world.FindComponents<UIRoomInfo>(true).size(), 1u);
    Tap("btnPlayNow");
    // "SERVER_ID:10" fits each of the rooms, so the check below settles which one it was: 102 or
    // 104, as 101 and 103 don't suit the guest's money.
    ASSERT_TRUE(RunUntilText("textGame", "SERVER_ID:10"));
    EXPECT_THAT(GlobeData::GetInstance().m_pEnterServerInfo.iServerID, testing::AnyOf(102, 104));
}

TEST_F(SampleChain, OnlyAWholeProxyListOfSensibleLengthReplacesTheOld) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyAsGuest());
    // Sends a reply that claims one number of proxies and carries another, and returns how many
    // the client holds afterwards.
    const auto proxiesAfter = [&](int result, int claimed, int sent) {
        Bytes reply = XConvert::ToByte(CommonRes{result}, GetProxyInfoResDef{claimed});
        XConvert::AppendList(reply, std::vector<HttpProxyInfoDef>(sent, {0x0100007F, 3128}));
        world.FindComponent<LobbyLogicCommand>()->HandleNetMsg(HttpMsgType::HANDLE_GET_NEW_PROXY_INFO, reply, "");
        return GlobeData::GetInstance().m_vcProxyInfo.size();
    };
    // The first list sets the count to 2, and the next three must leave it there: one that is
    // whole but has 101 entries, one that claims 5 and brings 4, and one whose result is an error.
    // An empty list with a good result is valid and clears the old one.
    EXPECT_EQ(proxiesAfter(0, 2, 2), 2u);
    EXPECT_EQ(proxiesAfter(0, 101, 101), 2u);
    EXPECT_EQ(proxiesAfter(0, 5, 4), 2u);
    EXPECT_EQ(proxiesAfter(1, 1, 1), 2u);
    EXPECT_EQ(proxiesAfter(0, 0, 0), 0u);
}

} // namespace

} // namespace billiards::samples
