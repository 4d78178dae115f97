/*
 * Uses the test login as a person would: fills the inputs, picks a game mode and presses the
 * button. One test goes on to a seat at a table, leaves, loads the login again to see its values
 * kept, and starts a second game. The other collects the refusals in the order the checks are
 * made, then calls the login handler directly and reads the data it hands to AppDelegate.
 */
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "match/state/MatchTableItem.h"
#include "samples/devtools/IDTokenLoginScene.h"
#include "shell/start/AppDelegate.h"
#include "tests/samples/SampleFixture.h"

#include <filesystem>

namespace billiards::samples {
namespace {

class TestLogin : public SampleFixture {
protected:
    // Entries of the GamePicker. Without a choice of one of them the login is refused.
    static constexpr int kPublicMode = 1;
    static constexpr int kPrivateMode = 2;

    TestLogin() {
        LaunchWith({.configFolder = ConfigFolder(), .scene = "IDTokenLogin"});
        RunFrames(2);
    }

    static InputField& Field(std::string_view name) { return *Shown(name).GetComponent<InputField>(); }
    static Dropdown& Picker() { return *Shown("GamePicker").GetComponent<Dropdown>(); }
    void Fill(std::string_view name, std::string text) {
        Tap(name);
        Type(std::move(text));
    }
};

TEST_F(TestLogin, StartsAGameAndShowsItsValuesWhenOpenedAgain) {
    const KinetUserLoginDataDef account = LoginOf("eight-ball-1");
    Preferences::SetInt("guide_ok", 1);
    Fill("InputUserId", std::to_string(account.iUserID));
    Fill("InputUserToken", account.szUserToken);
    Fill("InputServerIp", "127.0.0.1");
    Fill("InputServerPort", std::to_string(account.iServerPort));
    KeepPicture("test-login");
    // The label that draws the input must not contain the token, though the field itself holds it.
    EXPECT_THAT(TextOf("InputUserToken/Area/Text"), testing::Not(testing::HasSubstr(account.szUserToken)));
    Picker().SetValue(kPublicMode);
    Tap("Button");
    ASSERT_TRUE(RunUntilScene("BLD_Scene_8Ball", 120));
    // The back button is asked for first, so the table's instance is not touched before the match
    // layer shows.
    const auto isSeated = [] {
        return IsShown("Match_Layer/Btn_Back") && MatchTableItem::Instance()->GetTablePlayerNum() > 0;
    };
    ASSERT_TRUE(RunUntil(isSeated, 120));

    RunSeconds(2);
    Tap("Match_Layer/Btn_Back");
    RunUntilQuit(60);
    EXPECT_NE(world.ActiveSceneName(), "IDTokenLogin") << "the test login was no longer loaded, so the host took over";
    // The scene's inputs are built anew, so what they show next must come from values kept outside
    // them.
    world.LoadScene("IDTokenLogin");
    RunFrames(2);
    EXPECT_EQ(Field("InputUserToken").GetText(), account.szUserToken);
    EXPECT_EQ(Field("InputServerPort").GetText(), std::to_string(account.iServerPort));
    EXPECT_EQ(Picker().GetValue(), kPublicMode);
    // The room code belongs to the private mode, so restoring the public one must hide it as well.
    EXPECT_FALSE(IsShown("InputRoomCode"));

    Tap("Button");
    ASSERT_TRUE(RunUntil(isSeated, 120)) << "a second game in the same run";

    // The login remembered the token for this run, but it must not reach the disk: any regular
    // file below the data folder that contains it fails the test.
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        if (file.is_regular_file()) {
            EXPECT_EQ(AsText(ReadFile(file.path()).value()).find(account.szUserToken), std::string::npos) << file;
        }
    }
}

TEST_F(TestLogin, ReportsTheFirstMissingValueAndPassesAPrivateRoomOn) {
    expectsExceptions = true;
    // Looks at the newest log entry, so a refusal must be the last thing logged by the tap. The
    // scene must not change either.
    const auto expectRefusal = [&](const char* error) {
        Tap("Button");
        EXPECT_THAT(log.Entries().back().message, testing::EndsWith(error));
        EXPECT_EQ(world.ActiveSceneName(), "IDTokenLogin");
    };
    expectRefusal("USER ID required");
    Fill("InputUserId", "7");
    // The next refusal is about the token, so an emptied ID is not reported as missing again.
    Field("InputUserId").SetText("");
    expectRefusal("USER TOKEN required");
    Fill("InputUserToken", "token");
    expectRefusal("SERVER IP required");
    // Three parts are no address, yet the missing port is reported first: the checks for missing
    // values come before the check of the address's form.
    Fill("InputServerIp", "10.0.0");
    expectRefusal("SERVER PORT required");
    Fill("InputServerPort", "9");
    expectRefusal("not a valid ipV4 ip: [10.0.0]");
    Field("InputServerIp").SetText("127.0.0.1");
    expectRefusal("GAME MODE required");

    Picker().SetValue(kPrivateMode);
    // Going back to entry 0 does not undo the private mode. Its room inputs can still be filled,
    // and the login below goes through.
    Picker().SetValue(0);
    Fill("InputRoomCode", "4711");
    Fill("InputRoomRule", "call the eight");
    // No frame runs between this call and the checks, so the login data is read just as the
    // handler left it.
    IDTokenLoginScene::OnBtnLogin();
    const KinetUserLoginDataDef& login = AppDelegate::m_userLoginData;
    EXPECT_EQ(login.iUserID, 7) << "clearing an input keeps its number";
    EXPECT_EQ(login.iGameID, 2009);
    EXPECT_EQ(login.groupId, 0u);
    EXPECT_EQ(login.roomCode, 4711u);
    EXPECT_EQ(login.roomRules, "call the eight");
}

} // namespace
} // namespace billiards::samples
