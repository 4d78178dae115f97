#include "tests/e2e/RoughRelay.h"
#include "tests/e2e/support/Venue.h"

#include <gmock/gmock.h>

#include <iostream>
#include <map>
#include <sstream>

namespace billiards {
namespace {

using namespace testing;
using engine::ChildProcess;
using nlohmann::json;

constexpr std::chrono::minutes kPatience(8);

constexpr std::string_view kTables = "The table is at rest: ";
constexpr std::string_view kScores = "The scores are: ";
/// The message box with which the client gives up a match whose connection cannot be made again, in the venue's
/// language.
constexpr std::string_view kNetworkFailure = "Show: There is a problem with the network.";

/// What the automatic player has logged of one or the other, in order.
std::vector<json> SeenBy(const ChildProcess& client, std::string_view what) {
    std::vector<json> tables;
    std::istringstream log(client.Errors());
    for (std::string line; std::getline(log, line);)
        if (const std::size_t mark = line.find(what); mark != std::string::npos)
            tables.push_back(json::parse(line.substr(mark + what.size())));
    return tables;
}

/// How far apart, in position quanta, two tables may show a ball. The report cuts each position toward zero, which
/// costs up to one quantum. Two balls that touch on the shooter's table may then overlap on the watcher's, whose
/// physics parts them by up to one more.
constexpr double kQuantaApart = 2;

/// A ball is null when it is down, and otherwise its x and z in position quanta.
void ExpectSamePlace(const json& ball, const json& other, int id) {
    ASSERT_EQ(ball.is_null(), other.is_null()) << "ball " << id;
    for (std::size_t axis = 0; axis < ball.size(); ++axis)
        EXPECT_NEAR(ball[axis].get<double>(), other[axis].get<double>(), kQuantaApart) << "ball " << id;
}

/// By the number of shots played. A new rack, which counts from 0 again, takes the place of the old one.
std::map<int, json> BallsByShot(const std::vector<json>& lines) {
    std::map<int, json> balls;
    for (const json& line : lines) {
        const int shots = line["shots"];
        if (shots == 0 || (!balls.empty() && shots < balls.rbegin()->first))
            balls.clear();
        if (shots > 0)
            balls.emplace(shots, line["balls"]);
    }
    return balls;
}

void ExpectAgreement(const json& table, const json& otherTable, const json& referee) {
    for (int id = 0; id < std::ssize(referee); ++id) {
        ExpectSamePlace(table[id], otherTable[id], id);
        if (referee[id] != "spot")
            ExpectSamePlace(table[id], referee[id], id);
    }
}

/// At this speed a third of a second without an answer is a dead line, and a busy machine can take that long. The
/// client then logs in again, and may miss a shot.
bool HasReconnected(const ChildProcess& client) {
    return client.Errors().find("testNetDealyTooLong") != std::string::npos;
}

/// Every change of the scores; none in eight-ball.
std::vector<json> ScoresIn(const std::vector<json>& journal) {
    std::vector<json> scores{json::array({0, 0})};
    for (const json& line : journal)
        if (line.contains("scores") && line["scores"] != scores.back())
            scores.push_back(line["scores"]);
    return {scores.begin() + 1, scores.end()};
}

class WholeGame : public TestWithParam<std::tuple<std::string, int>> {
protected:
    /// A casual player meets a strong one in every game, so that either plays it to its end. The seed decides which
    /// of the two the first client is.
    ChildProcess& AdmitAutomatic(Venue& venue, const KinetUserLoginDataDef& login, int client) const {
        const bool isStrong = (seed + client) % 2 == 0;
        return venue.AdmitAutomatic(login, {},
                                    isStrong ? std::vector<std::string>{"--strong"} : std::vector<std::string>{});
    }

    const std::string game = std::get<0>(GetParam());
    const int seed = std::get<1>(GetParam());
};

TEST_P(WholeGame, BothClientsAndTheRefereeAgreeAfterEveryShot) {
    Venue venue(seed);
    const std::array logins{venue.LoginOf(game + "-1"), venue.LoginOf(game + "-2")};
    const std::array clients{&AdmitAutomatic(venue, logins[0], 0), &AdmitAutomatic(venue, logins[1], 1)};
    for (ChildProcess* client : clients) {
        ASSERT_EQ(client->Wait(kPatience), 0) << LogTail(*client);
        EXPECT_EQ(QuitRecordOf(*client).iBackEventType, 0);
        EXPECT_THAT(client->Errors(), Not(HasSubstr(" exception: ")));
    }
    EXPECT_THAT(venue.Journal({"dropped", "error-report"}), IsEmpty());
    ASSERT_THAT(venue.Journal({"result"}), SizeIs(1));

    const std::vector<json> journal = venue.Journal({"turn", "result"});
    const std::array tables{BallsByShot(SeenBy(*clients[0], kTables)), BallsByShot(SeenBy(*clients[1], kTables))};
    const bool mayHaveGaps = HasReconnected(*clients[0]) || HasReconnected(*clients[1]);
    RecordProperty("reconnected", mayHaveGaps);
    for (const auto& [shot, balls] : BallsByShot(journal)) {
        SCOPED_TRACE(Message() << "after shot " << shot);
        if (tables[0].contains(shot) && tables[1].contains(shot))
            ExpectAgreement(tables[0].at(shot), tables[1].at(shot), balls);
        else
            EXPECT_TRUE(mayHaveGaps) << "a client has not shown it";
    }
    for (const ChildProcess* client : clients) {
        if (!HasReconnected(*client)) {
            EXPECT_EQ(SeenBy(*client, kScores), ScoresIn(journal));
        }
    }

    const json& result = journal.back();
    for (std::size_t i = 0; i < clients.size(); ++i)
        EXPECT_EQ(QuitRecordOf(*clients[i]).liMoney, result["money"][result["users"][0] == logins[i].iUserID ? 0 : 1]);
}

TEST_P(WholeGame, OverARoughNetworkEndsInAResultOrAStatedError) {
    Venue venue(seed);
    KinetUserLoginDataDef login = venue.LoginOf(game + "-1");
    const KinetUserLoginDataDef opponentLogin = venue.LoginOf(game + "-2");
    const RoughRelay relay(login.iServerPort, seed);
    login.iServerPort = login.iServerPort2 = relay.Port();
    ChildProcess& client = AdmitAutomatic(venue, login, 0);
    ChildProcess& opponent = AdmitAutomatic(venue, opponentLogin, 1);

    ASSERT_EQ(opponent.Wait(kPatience), 0) << LogTail(opponent) << "\n--- and the other:\n" << LogTail(client);
    ASSERT_EQ(client.Wait(std::chrono::minutes(1)), 0) << LogTail(client);
    // A client that has found the line dead and left it may get no result, at which the relay would have cut.
    EXPECT_TRUE(relay.Cuts() > 0 || HasReconnected(client));
    EXPECT_THAT(client.Errors(), Not(HasSubstr(" exception: ")));
    const std::vector<json> results = venue.Journal({"result"});
    ASSERT_THAT(results, SizeIs(1));
    const json& money = results[0]["money"];
    EXPECT_EQ(money[0].get<std::int64_t>() + money[1].get<std::int64_t>(), login.liMoney + opponentLogin.liMoney);
    const auto moneyOf = [&](const KinetUserLoginDataDef& player) {
        return money[results[0]["users"][0] == player.iUserID ? 0 : 1].get<std::int64_t>();
    };
    EXPECT_EQ(QuitRecordOf(opponent).liMoney, moneyOf(opponentLogin));
    // The stated error leaves before the result, with what the player had.
    const bool hasGivenUp = client.Errors().find(kNetworkFailure) != std::string::npos;
    EXPECT_EQ(QuitRecordOf(client).liMoney, hasGivenUp ? login.liMoney : moneyOf(login));

    std::cout << "[ relay    ] " << (hasGivenUp ? "stated error" : "result") << ", " << relay.Refusals()
              << " refused; cut " << RoughRelay::Describe(relay.CutsAt()) << "; slowed "
              << RoughRelay::Describe(relay.SlowedAt()) << "\n";
}

INSTANTIATE_TEST_SUITE_P(, WholeGame,
                         Combine(Values("eight-ball", "snooker"), Range(1, Setting("BILLIARDS_GAMES", 1) + 1)),
                         [](const auto& test) {
                             const char* name = std::get<0>(test.param) == "snooker" ? "Snooker" : "EightBall";
                             return name + std::to_string(std::get<1>(test.param));
                         });

} // namespace
} // namespace billiards
