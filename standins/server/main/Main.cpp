/*
 * Reads the command line into the settings, runs the server until a signal asks it to stop, and
 * turns the outcome into an exit code. The defaults are set first, so parsing overwrites just what
 * the user gave.
 */
#include "standins/server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace {

using namespace billiards::server;

// Returned for start-up failures too, such as a port that is taken.
constexpr int kBadUsage = 2;
// Leaves 535 ports above the lobby's for the rooms, which count upwards from it.
constexpr int kHighestFirstPort = 65'000;
/// The range of the clients' --speed.
constexpr double kSlowest = 0.01, kFastest = 10'000;

template <class Key, class Value>
using Pairs = std::vector<std::pair<Key, Value>>;

// Flushed at once, because output to a pipe is buffered and a program waiting for "ready" would
// not see it.
void PrintLine(const std::string& line) {
    std::fputs((line + '\n').c_str(), stdout);
    std::fflush(stdout);
}

// The options keep references to `settings` and write to it during the parse, so it must stay in
// place until then.
void DeclareOptions(CLI::App& app, ServerSettings& settings) {
    app.add_option("--dir", settings.directory, "Where to write config/ and logins/")->required();
    app.add_option("--packs", settings.packs, "The packs to serve (default: ../packs from the program)");
    app.add_option("--port", settings.port, "The lobby service's port; the rooms take every second one after it")
        ->check(CLI::Range(0, kHighestFirstPort));
    app.add_option("--password", settings.password, "Lets the accounts log in by user id, as the sample login does")
        ->envname("BILLIARDS_PASSWORD");
    app.add_option("--speed", settings.turn.speed, "The clients' --speed")->check(CLI::Range(kSlowest, kFastest));
    app.add_option("--seed", settings.seed, "Decides the racks");
    app.add_option("--turn-seconds", settings.turn.seconds, "The time for a turn")->check(CLI::Range(1, 127));
    // The arguments are taken two by two, so one --money can set several accounts.
    app.add_option_function<Pairs<std::string, std::int64_t>>(
        "--money",
        [&](const auto& pairs) {
            for (const auto& [login, money] : pairs)
                settings.AccountFor(login).money = money;
        },
        "LOGIN AMOUNT: an account's money");
    app.add_option_function<Pairs<int, int>>(
        "--seats",
        [&](const auto& pairs) {
            for (const auto& [room, seats] : pairs)
                settings.RoomFor(room).seats = seats;
        },
        "ROOM COUNT: how many players a room takes");
}

void ServeUntilSignalled(ServerSettings settings) {
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // The constructor returns with the server up, so "ready" comes after that. Leaving this
    // function after the signal destroys the server in the normal way.
    const Server server(std::move(settings));
    PrintLine("ready");
    int received = 0;
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("The lobby service and game servers for playing billiards on this machine.");
    try {
        ServerSettings settings = ServerSettings::Defaults();
        // For a program at /a/bin/server this gives /a/packs.
        settings.packs = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "packs";
        settings.print = PrintLine;
        DeclareOptions(app, settings);
        app.parse(argc, argv);
        ServeUntilSignalled(std::move(settings));
        return 0;
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but exit gives 0 for it. This handler must
        // precede the next, which would catch the error as well.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return kBadUsage;
    }
}
