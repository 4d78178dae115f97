#include "standins/host/Program.h"

#include "engine/app/AppCommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "lobby/kit/SceneConstants.h"
#include "shell/host/AppBackCocosManager.h"
#include "standins/host/DesktopHost.h"
#include "standins/host/Launch.h"
#include "standins/host/Libraries.h"

#include <algorithm>
#include <filesystem>

namespace billiards::host {
namespace {

constexpr int kEndedWell = 0;
constexpr int kEndedWithError = 1;
constexpr int kBadUsage = 2;

struct Arguments {
    AppOptions app;
    LaunchOptions launch;
    std::string loginFile;
    std::string dataFolder;
    bool automatic = false;
    bool strong = false;
    std::optional<std::uint64_t> seed;
};

void DeclareOptions(CLI::App& commandLine, Arguments& arguments) {
    commandLine.add_option("--login", arguments.loginFile, "The login record to hand over")->type_name("FILE");
    commandLine.add_option("--config", arguments.launch.configFolder, "Texts in place of built-in ones: agent, server")
        ->type_name("DIR");
    commandLine.add_option("--data-dir", arguments.dataFolder, "Preferences, caches and installed packs")
        ->type_name("DIR");
    commandLine.add_option("--scene", arguments.launch.scene, "Starts at this scene instead of start-up")
        ->type_name("NAME");
    commandLine.add_flag("--lobby", arguments.launch.openLobby,
                         "Opens the billiards lobby, to choose a room there, in place of the login's game");
    AddAppOptions(commandLine, arguments.app);
    CLI::Option* automatic =
        commandLine.add_flag("--auto", arguments.automatic, "The automatic player plays one game and leaves");
    commandLine.add_flag("--strong", arguments.strong, "With --auto: a player who seldom misses, not a casual one")
        ->needs(automatic);
    commandLine.add_option("--seed", arguments.seed, "Decides the client's and the automatic player's random choices");
}

void PrepareClient(Arguments& arguments) {
    if (!arguments.loginFile.empty())
        arguments.launch.login = ReadLoginFile(arguments.loginFile);
    if (!arguments.dataFolder.empty())
        Paths::SetPersistentData(std::filesystem::absolute(arguments.dataFolder));
    if (arguments.seed)
        Random::Shared().Seed(*arguments.seed);
}

void StartClient(std::optional<Application>& application, const Arguments& arguments) {
    application.emplace(arguments.app);
    application->KeepRealTimeWhile(AwaitsPeer);
    Launch(arguments.launch);
    if (arguments.automatic)
        StartAutomaticPlayer(arguments.seed.value_or(Random::Shared().Next()), arguments.strong);
}

/// How a run of the client ended.
struct Quit {
    std::optional<KinetBackCocosDataDef> record;
    /// The one that was active then.
    std::string scene;
};

Quit PlayUntilQuit(Application& application) {
    const DesktopHost& host = DesktopHost::Get();
    application.Run([&] {
        if (host.QuitRecord())
            application.Quit();
    });
    return {host.QuitRecord(), host.QuitScene()};
}

/// A host whose own lobby is the billiards lobby takes the player back there when a game hands him back without a
/// fault. Leaving the lobby itself leaves the host, and the automatic player plays one game and is done.
bool GoesBackToTheLobby(const Arguments& arguments, const Quit& quit) {
    const std::optional<KinetBackCocosDataDef>& record = quit.record;
    return arguments.launch.openLobby && !arguments.automatic && arguments.launch.login && record &&
           quit.scene != SceneConstants::LobbyScene && record->iBackScene == AppBackCocosManager::BS_STAY_CURRENT &&
           record->iBackEventType == AppBackCocosManager::ET_NOTHING && record->errorMessage.empty();
}

/// The player as the client handed him back, for the next time the client starts. The game server that the login
/// named has been entered once: the lobby shows its rooms from now on, so that a server that fails is not entered
/// again and again.
void TakeOver(KinetUserLoginDataDef& login, const KinetBackCocosDataDef& record) {
    login.iServerIP = login.iServerIP2 = 0;
    login.iServerPort = login.iServerPort2 = 0;
    login.fNowExp = static_cast<std::int32_t>(record.fNowExp);
    login.liMoney = record.liMoney;
    login.liYBNum = record.liYBNum;
    login.iGemValue = record.iGemValue;
    login.iTotalInfullNum = record.iTotalInfullNum;
    login.iActiCoin = record.iActiCoin;
    login.iRemainReliefTimes = record.iRemainReliefTimes;
}

int ReportQuit(const std::optional<KinetBackCocosDataDef>& record) {
    if (!record)
        return kEndedWell;
    if (const std::string notice = QuitNotice(*record); !notice.empty())
        fmt::print(stderr, "{}\n", notice);
    fmt::print("{}\n", record->ToJson());
    std::fflush(stdout);
    const bool failed = record->iBackEventType == AppBackCocosManager::ET_START_ERR || !record->errorMessage.empty();
    return failed ? kEndedWithError : kEndedWell;
}

/// The line break of the client's texts, where the code begins.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

std::string QuitNotice(const KinetBackCocosDataDef& record) {
    if (record.iBackEventType != AppBackCocosManager::ET_START_ERR)
        return {};
    std::string notice = OnOneLine(record.szBackEventValue);
    // The storage's own words: "Cannot write PATH: REASON".
    constexpr std::string_view kWriteFailure = "Cannot write ";
    const std::string& report = record.errorMessage;
    const std::size_t failure = report.find(kWriteFailure);
    if (failure == std::string::npos)
        return notice;
    const std::string line = OnOneLine(report.substr(failure + kWriteFailure.size()));
    const std::size_t reason = line.rfind(": ");
    notice += fmt::format(" {} cannot be saved: the data folder is full or read-only ({}).", line.substr(0, reason),
                          reason == std::string::npos ? "no reason given" : line.substr(reason + 2));
    return notice;
}

int RunProgram(int argc, char** argv) {
    CLI::App commandLine("Eight-ball and snooker for two players: the client, in a desktop host.");
    Arguments arguments;
    DeclareOptions(commandLine, arguments);
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv))
        return *status;

    int statusOfAFailure = kBadUsage;
    try {
        PrepareClient(arguments);
        std::optional<Application> application;
        StartClient(application, arguments);
        statusOfAFailure = kEndedWithError;
        Quit quit = PlayUntilQuit(*application);
        while (GoesBackToTheLobby(arguments, quit)) {
            TakeOver(*arguments.launch.login, *quit.record);
            application.reset();
            StartClient(application, arguments);
            quit = PlayUntilQuit(*application);
        }
        // First, so that the record comes after all that the teardown logs.
        application.reset();
        return ReportQuit(quit.record);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return statusOfAFailure;
    }
}

} // namespace billiards::host
