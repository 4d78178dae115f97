#include "engine/core/Files.h"
#include "foundation/util/Tools.h"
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
    Outcome Run(const char* program, const std::string& arguments) const {
        const std::string command =
            fmt::format("cd '{}' && '{}/{}' --headless --speed 20 --data-dir '{}' {} >out 2>err", scratch.Path(),
                        Paths::Program(), program, dataFolder.Path(), arguments);
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TextOf(scratch.Path() + "out"),
                TextOf(scratch.Path() + "err")};
    }
    void ExpectNoTraceOf(const std::string& token, const Outcome& outcome) const {
        EXPECT_EQ((outcome.output + outcome.errors).find(token), std::string::npos);
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path()))
            EXPECT_TRUE(!file.is_regular_file() || TextOf(file.path()).find(token) == std::string::npos) << file;
    }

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
        EXPECT_EQ(Data::Parse(outcome.output).Members().size(), 15U);
        const KinetBackCocosDataDef quit = outcome.Quit();
        EXPECT_EQ(std::tie(quit.iUserID, quit.liMoney, quit.iGemValue),
                  std::tuple(login.iUserID, login.liMoney, std::ssize(serverSettings.rooms)));
        EXPECT_THAT(outcome.errors, ContainsRegex("InitInfo.*InitBefore.*GetSceneInitInfo.*CallBackLoadingBefor.*"
                                                  "InitAsset.*InitOtherMsgForwardCenter.*InitFinal.*ServerTime="));
        EXPECT_EQ(outcome.errors.find("OnDestroy()") < outcome.errors.find("TestGame: InitInfo"), preLoads);
        ExpectNoTraceOf(login.szUserToken, outcome);
    }
}

TEST_F(Program, ErrorsEndWithTheirCodeAndStatusOne) {
    const auto login = [&](int gameId) {
        const KinetUserLoginDataDef record{.iUserID = 1, .szUserToken = "SECRET-TOKEN", .iGameID = gameId};
        return "--login " + Write(fmt::format("{}.json", gameId), record.ToJson());
    };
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
    Write("cut.json", R"({"szUserToken": "SECRET-TOKEN)");
    for (const char* arguments : {"--bogus", "--size big", "--login missing.json", "--login cut.json", "--login .",
                                  "--config missing", "--scene Nowhere", "--script missing.txt"}) {
        const Outcome outcome = Run("billiards", arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_EQ(outcome.output, "");
        EXPECT_THAT(Tools::splitStr(outcome.errors, "\n"), SizeIs(1)) << arguments;
        ExpectNoTraceOf("SECRET-TOKEN", outcome);
    }
}

TEST_F(Program, ARunThatIsEndedFromOutsideLeavesNoRecord) {
    const Outcome outcome = Run("billiards", "--scene StartUp --script " + Write("script", "wait-for Backdrop\nquit"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.output, "");
}

} // namespace
} // namespace billiards
