/*
 * Runs a client against a pack server that misbehaves in a chosen manner, and checks how the
 * client gives up. Each case rewrites the venue's configuration to point at that server before it
 * admits the client, then waits for the client to exit. The exit code, the end of the quit
 * record's text, the requests served and the peak memory together decide the result.
 */
#include "standins/server/Deployment.h"
#include "tests/e2e/support/Venue.h"
#include "tests/support/HostilePackServer.h"

#include <gmock/gmock.h>

#include <iostream>
#include <regex>

namespace billiards {
namespace {

using namespace testing;
using Manner = HostilePackServer::Manner;

constexpr long kMostPackMegabytes = 400;
constexpr auto kMostPackSeconds = std::chrono::seconds(60);

struct PackHostility {
    const char* name;
    Manner manner;
    /// The end of the text that the host is given.
    const char* code;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type.
void PrintTo(const PackHostility& hostility, std::ostream* out) {
    *out << hostility.name;
}

/// Sends the clients of the venue to another server for their packs.
void UsePackServer(const Venue& venue, const std::string& url) {
    const std::string path = server::ConfigFolder(venue.Folder()) / "server.txt";
    const std::string config(AsText(ReadFile(path).value()));
    // The dot matches no line break, so the other settings survive. A dollar sign in the address
    // would be read as a format reference.
    ReplaceFile(path, AsBytes(std::regex_replace(config, std::regex("resource_url=.*"), "resource_url=" + url)));
}

using PackServer = TestWithParam<PackHostility>;

// A snooker client downloads packs on its first start, fails, goes to the lobby, which downloads its own, and fails.
TEST_P(PackServer, ThatIsHostileSendsThePlayerBackToTheHostWithACodeWithinAMinute) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "measures the client as it is built for players";
#endif
    const PackHostility& hostility = GetParam();
    Venue venue(1);
    const HostilePackServer packs(hostility.manner);
    UsePackServer(venue, packs.Url());
    const Stopwatch watch;
    engine::ChildProcess& client = venue.Admit(venue.LoginOf("snooker-1"), {"--headless", "--speed", "1"});

    // The time limit is enforced here; the stopwatch only feeds the printed line.
    ASSERT_EQ(client.Wait(kMostPackSeconds), 1) << LogTail(client);
    const double seconds = watch.Seconds();
    EXPECT_THAT(QuitRecordOf(client).szBackEventValue, EndsWith(hostility.code));
    // Without a request, the failure would have had another cause than the hostile server.
    EXPECT_GT(packs.Requests(), 0);
    EXPECT_LT(client.PeakMegabytes(), kMostPackMegabytes);
    std::cout << "[ packs    ] " << hostility.name << ": " << hostility.code << " after " << seconds << " s, peak "
              << client.PeakMegabytes() << " MB\n";
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, PackServer,
                         Values(PackHostility{"Silent", Manner::Silent, "[Err B9]"},
                                PackHostility{"Trickling", Manner::Trickles, "[Err B9]"},
                                PackHostility{"Endless", Manner::Endless, "[Err B5]"}),
                         [](const TestParamInfo<PackHostility>& test) { return std::string(test.param.name); });

} // namespace
} // namespace billiards
