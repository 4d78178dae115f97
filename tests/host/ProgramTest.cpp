/*
 * Starts the host programs as separate processes and judges them by what their caller sees: exit
 * status, standard output and standard error. Standard output carries the quit record as JSON, or
 * nothing when a run leaves none; log lines and error messages go to standard error. Run passes
 * through a shell and waits without a limit, while RunBeside uses ChildProcess and allows 90
 * seconds. Several tests also search the outputs and the data folder for the login token, which
 * must not turn up there.
 */
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "foundation/util/Tools.h"
#include "tests/foundation/Loopback.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ClientFixture.h"

#include <sys/wait.h>

#include <filesystem>

namespace billiards {
namespace {

using namespace testing;

/// Runs the host as a process of its own.
class Program : public ClientFixture {
protected:
    struct Outcome {
        // Stays -1 when there is no exit code to report: the shell did not exit normally, or the
        // client ran past the limit.
        int status = -1;
        std::string output;
        std::string errors;

        KinetBackCocosDataDef Quit() const { return KinetBackCocosDataDef::FromJson(output); }
    };

    static std::string TextOf(const std::string& path) { return std::string(AsText(ReadFile(path).value())); }
    std::string Write(const std::string& name, const std::string& text) const {
        ReplaceFile(scratch.Path() + name, AsBytes(text));
        return scratch.Path() + name;
    }
    // The arguments reach the shell unquoted, so spaces separate them. The program runs inside
    // scratch, where relative names such as cut.json are looked up and where out and err are
    // overwritten by the next run.
    Outcome Run(const char* program, const std::string& arguments) const {
        const std::string command =
            fmt::format("cd '{}' && '{}/{}' --headless --speed 20 --data-dir '{}' {} >out 2>err", scratch.Path(),
                        Paths::Program(), program, dataFolder.Path(), arguments);
        const int status = std::system(command.c_str());
        // std::system returns a wait status: on Linux exit code 1 arrives as 256, and WEXITSTATUS
        // turns it back into 1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TextOf(scratch.Path() + "out"),
                TextOf(scratch.Path() + "err")};
    }
    /// `billiards` beside the test, with a server's configuration; the test fails when it runs past the limit.
    Outcome RunBeside(std::vector<std::string> arguments) {
        std::vector<std::string> command{Paths::Program() + "/billiards",
                                         "--headless",
                                         "--speed",
                                         "20",
                                         "--data-dir",
                                         dataFolder.Path(),
                                         "--config",
                                         ConfigFolder()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        engine::ChildProcess client(command, scratch.Path() + "client");
        // An empty result means that the limit has passed. The check below does not end the test,
        // so the outputs are still returned with status -1.
        const std::optional<int> status = client.Wait(kLongestRun);
        EXPECT_TRUE(status) << "still running after " << kLongestRun.count() << " ms";
        return {status.value_or(-1), client.Output(), client.Errors()};
    }
    static std::string LastLines(const std::string& text) {
        constexpr std::size_t kShown = 2'000;
        // The offset is 0 for a text of up to 2000 characters, which then comes back whole; a text
        // of 5000 starts at 3000.
        return text.substr(text.size() - std::min(text.size(), kShown));
    }
    static std::ptrdiff_t Occurrences(std::string_view text, std::string_view part) {
        std::ptrdiff_t count = 0;
        // Moves on by one character after a match, so overlapping ones count too: "aa" occurs
        // twice in "aaa".
        for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
    // Covers both outputs and the regular files under the data folder. The scratch folder is left
    // out, because the tests themselves write the token there in the login file.
    void ExpectNoTraceOf(const std::string& token, const Outcome& outcome) const {
        EXPECT_EQ((outcome.output + outcome.errors).find(token), std::string::npos);
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path()))
            EXPECT_TRUE(!file.is_regular_file() || TextOf(file.path()).find(token) == std::string::npos) << file;
    }

    static constexpr std::chrono::milliseconds kLongestRun{90'000};
    /// Written once for each start of the lobby.
    static constexpr const char* kLobbyStarts = "BLD_LogicMediator.HandleInsideMsg socketLinkSuccess";
    TempFolder scratch;
};

TEST_F(Program, PlaysFromTheLoginRecordToTheQuitRecord) {
    // The private room's game goes through the pre-loading scene.
    for (const auto& [account, preLoads] : {std::pair{"eight-ball-1", false}, {"private-1", true}}) {
        SCOPED_TRACE(account);
        KinetUserLoginDataDef login = LoginOf(account);
        login.szUseSection = "test";
        const Outcome outcome = Run("billiards-test-game",
                                    "--login " + Write("login.json", login.ToJson()) + " --config " + ConfigFolder());

        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        // Pins the number of members, so a field that is added to the record or dropped from it
        // fails here.
        EXPECT_EQ(Data::Parse(outcome.output).Members().size(), 15U);
        const KinetBackCocosDataDef quit = outcome.Quit();
        EXPECT_EQ(std::tie(quit.iUserID, quit.liMoney, quit.iGemValue),
                  std::tuple(login.iUserID, login.liMoney, std::ssize(serverSettings.rooms)));
        // On POSIX systems gtest's .* also runs across line breaks, so the expression demands
        // these steps in this order over the whole log.
        EXPECT_THAT(outcome.errors, ContainsRegex("InitInfo.*InitBefore.*GetSceneInitInfo.*CallBackLoadingBefor.*"
                                                  "InitAsset.*InitOtherMsgForwardCenter.*InitFinal.*ServerTime="));
        // find gives npos, the largest value, when OnDestroy() is missing, so the comparison is
        // then false, as it is when the call comes after InitInfo. For private-1 a scene must have
        // been destroyed before the game starts.
        EXPECT_EQ(outcome.errors.find("OnDestroy()") < outcome.errors.find("TestGame: InitInfo"), preLoads);
        ExpectNoTraceOf(login.szUserToken, outcome);
    }
}

TEST_F(Program, ErrorsEndWithTheirCodeAndStatusOne) {
    // The cases below write their files before the first run starts, so one shared name would
    // leave just the last record. Game 37 goes to 37.json and 12345 to 12345.json.
    const auto login = [&](int gameId) {
        const KinetUserLoginDataDef record{.iUserID = 1, .szUserToken = "SECRET-TOKEN", .iGameID = gameId};
        return "--login " + Write(fmt::format("{}.json", gameId), record.ToJson());
    };
    // The cases are a start without a login, a game number that the plain host answers with A3,
    // and a game that fails with a report of its own. An empty report matches whatever message
    // comes.
    const std::tuple<const char*, std::string, const char*, const char*> cases[] = {
        {"billiards", "", "[Err A1]", ""},
        {"billiards", login(12345), "[Err A3]", ""},
        {"billiards-test-game", login(37), "[Err A4]", "\\[37\\].*the cloth is torn"},
    };
    for (const auto& [program, arguments, code, report] : cases) {
        const Outcome outcome = Run(program, arguments);
        EXPECT_EQ(outcome.status, 1) << code;
        EXPECT_THAT(outcome.Quit().szBackEventValue, EndsWith(code));
        EXPECT_THAT(outcome.Quit().errorMessage, ContainsRegex(report));
        ExpectNoTraceOf("SECRET-TOKEN", outcome);
    }
}

TEST_F(Program, ABadOptionOrFileGivesOneSentenceAndStatusTwo) {
    // The string is not closed, so parsing fails right behind the token, where an error message
    // could easily quote it.
    Write("cut.json", R"({"szUserToken": "SECRET-TOKEN)");
    for (const char* arguments : {"--bogus", "--size big", "--login missing.json", "--login cut.json", "--login .",
                                  "--config missing", "--scene Nowhere", "--script missing.txt"}) {
        const Outcome outcome = Run("billiards", arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        // Unlike the failures with status 1, these leave no quit record, so a caller has to look
        // at the status before it parses the output.
        EXPECT_EQ(outcome.output, "");
        EXPECT_THAT(Tools::splitStr(outcome.errors, "\n"), SizeIs(1)) << arguments;
        ExpectNoTraceOf("SECRET-TOKEN", outcome);
    }
}

TEST_F(Program, ARunThatIsEndedFromOutsideLeavesNoRecord) {
    // The script's quit ends the run here, not a game or the lobby, so the status is 0 and
    // standard output stays empty.
    const Outcome outcome = Run("billiards", "--scene StartUp --script " + Write("script", "wait-for Backdrop\nquit"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.output, "");
}

/// Once the lobby has its rooms and takes touches.
constexpr const char* kLeaveTheLobby = R"(wait-for BtnMenu
wait-while MainUI/BtnDisTouch
wait-while MsgBoxPanel/Tips
tap BtnMenu
tap btn_exit
tap BtnConfirm
)";

TEST_F(Program, LeavingTheLobbyOfAHostThatOpenedItEndsTheRun) {
    const KinetUserLoginDataDef login = LoginOf("lobby");
    const Outcome outcome = RunBeside(
        {"--lobby", "--login", Write("login.json", login.ToJson()), "--script", Write("leave", kLeaveTheLobby)});

    ASSERT_EQ(outcome.status, 0) << LastLines(outcome.errors);
    // A second start would mean that leaving had opened the lobby again instead of ending the run.
    EXPECT_EQ(Occurrences(outcome.errors, kLobbyStarts), 1);
    const KinetBackCocosDataDef quit = outcome.Quit();
    // The user and the money must come back as the login record gave them.
    EXPECT_EQ(std::tuple(quit.iBackEventType, quit.iUserID, quit.liMoney),
              std::tuple(AppBackCocosManager::ET_NOTHING, login.iUserID, login.liMoney));
}

TEST_F(Program, AGameServerThatRefusesTheLobbysPlayerIsTriedOnceAndTheLobbyShowsItsRooms) {
    const LoopbackPort refusing(LoopbackPort::Mode::Refuses);
    KinetUserLoginDataDef login = LoginOf("eight-ball-1");
    // Both ports lead to the refusing one, so turning to the second server does not help the
    // client.
    login.iServerPort = login.iServerPort2 = refusing.Number();
    Preferences::SetInt("guide_ok", 1);
    // Must come before the program starts, since another process cannot see a value that is set in
    // this one's memory alone.
    Preferences::Save();

    // Each start plays the script anew: the first meets the error and confirms it; the second, in the lobby with
    // its rooms, waits for another error in vain.
    const Outcome outcome = RunBeside(
        {"--lobby", "--login", Write("login.json", login.ToJson()), "--script", Write("confirm", "tap BtnConfirm\n")});

    EXPECT_EQ(Occurrences(outcome.errors, "Show: There is a problem with the network."), 1);
    EXPECT_EQ(Occurrences(outcome.errors, kLobbyStarts), 2);
    // The first start fails before it can ask for rooms, so a single request shows that the second
    // start got through to the lobby's server.
    EXPECT_EQ(Occurrences(outcome.errors, "msgType=0x8,"), 1) << "the request for the rooms";
    EXPECT_THAT(Tools::splitStr(outcome.errors, "\n"), Contains(EndsWith("in vain for \"BtnConfirm\".")));
}

} // namespace
} // namespace billiards
