/*
 * Runs billiards-server as a child process and judges it from outside, by its output, its files
 * and its exit status. One test starts it with options, waits for "ready", logs in with nothing
 * but what a login file says, and stops it. The other gives it arguments it cannot start with and
 * expects the reason on the first line and status 2.
 */
#include "tests/server/flows/ServerFixture.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace billiards::server {
namespace {

/// billiards-server as a child process, whose first line of output is its process id.
class ServerProgram {
public:
    explicit ServerProgram(const std::string& arguments) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "billiards-server";
        // The shell prints its own process id and exec then puts the server in its place under
        // that id, so the signal in Stop reaches the server. Errors join the same pipe.
        m_output = popen(("echo $$; exec '" + program.string() + "' " + arguments + " 2>&1").c_str(), "r");
        // Takes the id off the pipe first, so that the tests' first ReadLine gets the server's own
        // output.
        m_processId = std::stoi(ReadLine());
    }
    ~ServerProgram() { Stop(); }

    // Keeps the line break at the end, so an empty string means the end of the output, not a blank
    // line.
    std::string ReadLine() {
        std::array<char, 1024> line{};
        return fgets(line.data(), line.size(), m_output) ? line.data() : "";
    }

    /// The exit status, or -1 if a signal ended it.
    int Wait() {
        // Blocks until the process ends. Clearing the pointer lets a later Stop, such as the
        // destructor's, send no signal to an id that may belong to another process by then.
        const int status = pclose(std::exchange(m_output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stop() { return m_output && kill(m_processId, SIGTERM) == 0 ? Wait() : -1; }

private:
    FILE* m_output = nullptr;
    pid_t m_processId = 0;
};

using Program = ServerFixture;

TEST_F(Program, WritesFilesThatLeadToItAndEndsCleanly) {
    // The clients may run slower than real time too.
    ServerProgram program("--dir '" + folder.string() + "' --money snooker-2 77 --turn-seconds 9 --speed 0.5");
    ASSERT_EQ(program.ReadLine(), "ready\n");

    std::string config;
    // The text holds no zero character, so this reads the whole file.
    std::getline(std::ifstream(folder / "config/server.txt"), config, '\0');
    EXPECT_THAT(config, testing::ContainsRegex("http_url=http://127.0.0.1:[0-9]+/lobby\n.*sign_salt=[0-9a-f]{18}\n"));
    EXPECT_TRUE(exists(folder / "config/agent.txt"));
    EXPECT_EQ(status(folder / "logins").permissions(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(nlohmann::json::parse(std::ifstream(folder / "logins/private-1.json")).contains("roomCode"));

    const auto login = nlohmann::json::parse(std::ifstream(folder / "logins/snooker-2.json"));
    EXPECT_EQ(login["liMoney"], 77);
    ScriptedClient client(login["iServerPort"].get<int>());
    client.Send(0xFFA0, AuthenReqDef{.UserID = login["iUserID"], .UserToken = login["szUserToken"].get<std::string>()});
    EXPECT_EQ(client.Expect<AuthenResDef>(0xFFA1).GameID, 37);
    EXPECT_EQ(client.Expect<GameInfoResDef>(0xA001).SendCardTime, 9);
    EXPECT_EQ(program.Stop(), 0);
}

TEST_F(Program, SaysWhyItCannotStart) {
    const std::string directory = "--dir '" + folder.string() + "' ";
    const std::pair<std::string, const char*> cases[] = {
        {"", "--dir"},
        {directory + "--money nobody 1", "no account named nobody"},
        {directory + "--port " + std::to_string(Running().port), "Cannot listen on port"},
        {"--dir /dev/null/x", "/dev/null/x"},
    };
    for (const auto& [arguments, reason] : cases) {
        ServerProgram program(arguments);
        ASSERT_THAT(program.ReadLine(), testing::HasSubstr(reason));
        // Reads to the end before Wait closes the pipe; a child still writing could otherwise die
        // of SIGPIPE and yield -1 in place of 2.
        while (!program.ReadLine().empty()) {
        }
        EXPECT_EQ(program.Wait(), 2) << arguments;
    }
}

} // namespace
} // namespace billiards::server
