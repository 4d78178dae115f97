/*
 * Checks the HTTP transport from signing a request to its reply, with its tries, time-outs, backup
 * address and address lookup. Requests meet the test's answer function, which sees them in a list
 * that already holds the one being answered, and RunFor moves the simulated time, so tries can be
 * compared by second, host and path. Lookup tests add a real loopback server for the address
 * queries and let frames pass without time. The settings, the hooks and the last good route are
 * shared by all transports, so each test sets what it needs and the destructor resets it.
 */
#include "foundation/http/HttpDispatcher.h"

#include "foundation/http/HttpLogicDataPack.h"
#include "foundation/util/Strings.h"
#include "foundation/wire/Crypto.h"
#include "foundation/wire/HttpAesDec.h"
#include "foundation/wire/LobbyRequests.h"
#include "foundation/wire/ServiceSettings.h"
#include "tests/foundation/StatusText.h"
#include "tests/foundation/http/HttpFixture.h"
#include "tests/support/WireTesting.h"

#include <cmath>
#include <set>

#include <fmt/ranges.h>

namespace billiards {
namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::Not;
using testing::StartsWith;

// This and the next two are words the fixture searches the log for, so they must be unlike
// anything a log line holds for other reasons.
constexpr const char* kToken = "TOKEN";
constexpr const char* kSalt = "eighteen-char-salt";
constexpr const char* kDnsKey = "12345678";
constexpr const char* kUnavailable = "HTTP/1.1 503 Unavailable\r\n\r\n";

class HttpTransport : public HttpFixture {
protected:
    // The identity is looked up through this fixture at every call, so a test may change it
    // between requests. The hook points into the fixture and has to be removed before it dies.
    HttpTransport() {
        ServiceSettings::Current() = {.signatureSalt = kSalt, .httpDnsKey = kDnsKey};
        HttpLogicDataPack::GetIdentity = [this] { return identity; };
        answer = [](const Request&) { return Ok("AQID"); };
    }
    ~HttpTransport() override {
        // The last two entries stand for any query string: no address may be logged with its
        // parameters.
        for (const char* secret : {kToken, kSalt, kDnsKey, "?", "v="})
            EXPECT_FALSE(log.Contains(secret)) << "the log holds " << secret;
        ServiceSettings::Current() = {};
        HttpLogicDataPack::GetIdentity = nullptr;
        AddressHook::GetIpAddrInfo = nullptr;
        // Otherwise the next test's first request would start at the address that worked here.
        HttpDispatcher::ForgetLastRoute();
    }

    // Adds a new transport in a node of its own; an earlier one stays in the world. The presets
    // give an address for a host name.
    void Connect(bool withBackup, std::map<std::string, std::string> presets = {}) {
        transport = Node::Create("Http")->AddComponent<HttpDispatcher>();
        transport->SetDPlusIP(std::move(presets));
        transport->Init("key", std::make_shared<HttpAesDec>(), std::make_shared<HttpDataPackDefault>(),
                        std::make_shared<HttpLogicDataPack>());
        transport->Connect(UrlOf("/main"), withBackup ? UrlOf("/backup") : "");
    }
    void Link(bool withBackup, std::map<std::string, std::string> presets = {}) {
        Connect(withBackup, std::move(presets));
        // Without a lookup to wait for, the link event is there before any frame has run.
        EXPECT_THAT(Events(), ElementsAre(Linked()));
    }
    void Send(int type = 7) { transport->SendMsg(LBMsgHeadDef{}, type); }

    std::string Linked() const { return "socketLinkSuccess " + UrlOf("/main"); }
    std::vector<std::string> Events() { return TakeStatusTexts(*transport); }
    std::vector<int> ReplyTypes() {
        std::vector<int> types;
        while (const auto reply = transport->GetMsg())
            types.push_back(reply->iMsgType);
        return types;
    }
    /// Takes the tries so far, each as its second, its host and its path.
    std::vector<std::string> Tries() {
        std::vector<std::string> tries;
        // Emptying the list also restarts the count for answers that depend on its size.
        for (const Request& request : std::exchange(requests, {}))
            tries.push_back(fmt::format("{} {}{}", std::floor(request.time), request.Host(), request.Path()));
        return tries;
    }

    RequestIdentity identity{"mac", 1, 2, "1.2.3.4.5.6.7.8.9", 3, kToken, 4};
    Handle<HttpDispatcher> transport;
};

TEST_F(HttpTransport, ARequestIsFilledAndSignedAndItsReplyComesUnderItsType) {
    Link(false);
    // The signed time is 0x6A000000 while the local clock shows eight hours more, so the transport
    // takes that difference off.
    constexpr double kWallClock = 8 * 3600 + 0x6A000000;
    Clock::SetUtcSeconds(kWallClock);
    // The first call fixes the date, since the zone's offset may depend on it. Taking the offset
    // off then makes the local time equal kWallClock in any zone.
    Clock::SetUtcSeconds(kWallClock - (Clock::LocalSeconds() - Clock::UtcSeconds()));
    // Changed after linking, so finding 0x55 in the request shows that the identity is read when
    // sending.
    identity.userId = 0x55;
    // 152 is the digest's 32 characters plus the 120 bytes it covers.
    EXPECT_EQ(transport->SendMsg(RoomInfoMsg{.iGameID = 1009, .iFlag = -1}, 8, "&x=1"), 152);
    RunFor(0.2);

    // Numbers are little-endian, so 1009 = 0x3F1 becomes F1030000. Text is padded with zeros to a
    // fixed width, 3 + 37 = 40 for the mac, and the version of 17 characters is cut to 16.
    const std::string covered(
        AsText(Hex("08000000 0000006A 6D6163" + Zeros(37) + "01000000 02000000" +
                   "312E322E332E342E352E362E372E382E 55000000 544F4B454E" + Zeros(27) + "04000000 F1030000 FFFFFFFF")));
    // The salt goes into the digest but is not part of what is sent.
    const std::string signedRequest = Md5Hex(AsBytes(covered + kSalt)) + covered;
    EXPECT_EQ(requests.at(0).Target(), "/main?v=" + Base64Encode(AsBytes(signedRequest)) + "&x=1");
    const Decompression reply = transport->GetMsg().value();
    EXPECT_EQ(reply.iMsgType, 8);
    EXPECT_EQ(reply.pMsg, Hex("010203"));
}

TEST(HttpRequest, JoinsTheMessageToAnyFormOfAddress) {
    // Adds "?v=", "&v=" or nothing, depending on what the address already ends with, and puts the
    // extra parameters last.
    for (const auto& [url, expected] :
         {std::pair{"/p", "/p?v=M&o"}, {"/p?a=1", "/p?a=1&v=M&o"}, {"/p?v=", "/p?v=M&o"}, {"/p?a&v=", "/p?a&v=M&o"}})
        EXPECT_EQ(CHttpRequest::SetReqMsg(url, "M", "&o"), expected);
}

TEST_F(HttpTransport, SixTriesThenTheBackupThenTheNextRequest) {
    // Six tries and the backup fail; the eighth request is the first to succeed.
    answer = [&](const Request&) { return requests.size() <= 7 ? kUnavailable : Ok("AQID"); };
    Link(true);
    Send(7);
    Send(9);
    RunFor(40);
    // A failed try is repeated after 5 seconds, the sixth at 25. The backup gets one try straight
    // after it, and the second message starts only when the first is given up.
    EXPECT_THAT(Tries(),
                ElementsAre("0 localhost/main", "5 localhost/main", "10 localhost/main", "15 localhost/main",
                            "20 localhost/main", "25 localhost/main", "25 localhost/backup", "25 localhost/main"));
    EXPECT_THAT(Events(),
                ElementsAre(fmt::format("socketNotLink HttpDispatcher connect fail,{0}|7|CSimpleHttp Exception: "
                                        "CSimpleHttp Error StatusCode 503url:{0}",
                                        UrlOf("/backup"))));
    EXPECT_THAT(ReplyTypes(), ElementsAre(9));
}

TEST_F(HttpTransport, ASilentTryMovesToTheBackupAndThenTimesOut) {
    answer = [](const Request&) { return std::nullopt; };
    Link(true);
    Send();
    // Each address gets 10 seconds, so the request ends at 20; the two checks stand just before
    // and just after.
    RunFor(19.9);
    EXPECT_THAT(Events(), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(Events(), ElementsAre("socketNotLink HttpDispatcher connect timeout," + UrlOf("/backup") + "|7|0"));
    EXPECT_THAT(Tries(), ElementsAre("0 localhost/main", "10 localhost/backup"));
    // The transport has to drop both visits itself, since no reply ever ends them.
    EXPECT_THAT(unanswered, IsEmpty());
}

TEST_F(HttpTransport, ATimeOutCancelsThePendingReSend) {
    answer = [](const Request& request) { return request.Path() == "/main" ? Answer(kUnavailable) : std::nullopt; };
    Link(false);
    // The re-send would come at 5 seconds, but the time-out of 2 ends the request first.
    transport->SendMsg(LBMsgHeadDef{}, 7, "", 2);
    RunFor(10);
    EXPECT_THAT(Tries(), ElementsAre("0 localhost/main"));

    Link(true);
    // Sent at second 10 with a time-out of 4: the move to the backup at 14 comes before the
    // re-send due at 15 and replaces it.
    transport->SendMsg(LBMsgHeadDef{}, 7, "", 4);
    RunFor(15);
    EXPECT_THAT(Tries(), ElementsAre("10 localhost/main", "14 localhost/backup"));
}

TEST_F(HttpTransport, EveryTransportStartsWhereTheLastSuccessWasUntilARequestIsGivenUp) {
    // Only the second request succeeds, which is the backup's try in the first round. The second
    // round therefore starts at the backup, fails and forgets it, and the third starts at the main
    // address again.
    answer = [&](const Request&) { return requests.size() == 2 ? Ok("AQID") : kUnavailable; };
    for (int round = 0; round < 3; ++round) {
        Link(true);
        // No re-sends: each address gets a single try.
        transport->SendMsg(LBMsgHeadDef{}, 7, "", 10, 0);
        RunFor(1);
    }
    EXPECT_THAT(Tries(), ElementsAre("0 localhost/main", "0 localhost/backup", "1 localhost/backup", "2 localhost/main",
                                     "2 localhost/backup"));
}

TEST_F(HttpTransport, AnUnusableReplyIsAnEventAndNoMessage) {
    Link(true);
    for (const auto& [body, reason] :
         {std::pair{"", "Data is empty"}, {"<html>", "invalid data"}, {" ", "invalid data"}}) {
        // The answer keeps its own copy of the reply, since it is called later, while frames run.
        answer = [reply = Ok(body)](const Request&) { return reply; };
        Send();
        RunFor(0.2);
        // The visit itself succeeded, so there is neither a re-send nor a move to the backup, and
        // the event carries status 0.
        EXPECT_THAT(Events(), ElementsAre(fmt::format("socketError HttpDispatcher {},{}|7|0", reason, UrlOf("/main"))));
        EXPECT_THAT(ReplyTypes(), IsEmpty());
    }
}

TEST_F(HttpTransport, HoldingFreezesThePumpAndCleaningSparesTheRequests) {
    Link(false);
    // A message that is not sent gives 0 and leaves no request behind, so the count of two below
    // is made up of 7 and 8.
    EXPECT_EQ(transport->SendMsg(RecordList{}, 6), 0);
    Send(7);
    Send(8);
    // The second request goes out once the first is answered. Steps this small stop before its own
    // reply has been taken in.
    while (requests.size() < 2)
        RunFor(0.01);
    transport->LockMsg();
    // Twice the usual time-out: under the hold, request 8 neither gets its reply nor times out.
    // The reply to 7 had arrived before and can still be read.
    RunFor(20);
    EXPECT_THAT(ReplyTypes(), ElementsAre(7));

    transport->CleanAllMsg();
    transport->UnlockMsg();
    RunFor(0.1);
    // Cleaning empties the messages that have arrived, but the request in flight still gets its
    // reply.
    EXPECT_THAT(ReplyTypes(), ElementsAre(8));
}

TEST_F(HttpTransport, DestroyingItEndsTheVisitInFlight) {
    answer = [](const Request&) { return std::nullopt; };
    Link(true);
    Send();
    RunFor(1);
    transport->GetNode().Destroy();
    // Long enough for the move to the backup at 10 seconds, which must no longer happen.
    RunFor(20);
    EXPECT_THAT(Tries(), ElementsAre("0 localhost/main"));
    EXPECT_THAT(unanswered, IsEmpty());
}

// Adds a real server for the address lookup, whose queries run in real time over sockets while the
// simulated clock stands still. A lookup sends an encrypted query first and a plain one when that
// fails. A test answers them in this order and calls AwaitLookup before it sends requests.
class HttpDnsLookup : public HttpTransport {
protected:
    HttpDnsLookup() { ServiceSettings::Current().httpDnsAddress = dns.Address(); }

    /// Lets frames pass, but no time, until the next query comes; gives its connection with the request read.
    Peer AcceptQuery(std::string* target = nullptr) {
        std::optional<Peer> peer;
        WaitUntil([&] {
            // A step of no length lets the transport start or continue its lookup without bringing
            // its time-outs closer.
            world.Step(0);
            if (auto accepted = dns.TryAccept())
                peer.emplace(std::move(*accepted));
            return peer.has_value();
        });
        const std::string head = peer->ReceiveHttpHead();
        if (target)
            *target = Request{head}.Target();
        // A Peer can only be moved, and returning what an optional holds does not move by itself.
        return std::move(*peer);
    }
    /// Answers the next query and gives its target.
    std::string AnswerQuery(const std::string& reply) {
        std::string target;
        // The connection closes at the end of this statement, which marks the end of a body
        // without a length.
        AcceptQuery(&target).Send(reply);
        return target;
    }
    void AwaitLookup() {
        WaitUntil([&] {
            world.Step(0);
            // The lookup is a routine of the transport, so it is over once none is left.
            return !transport->HasRoutine({});
        });
    }

    const LoopbackPort dns;
};

TEST_F(HttpDnsLookup, TriesAlternateWithTheAddressAndASuccessThereGivesAHeadStart) {
    Connect(false);
    EXPECT_EQ(AnswerQuery(Ok(DesEncryptToHex(kDnsKey, "1.1.1.256;;127.0.0.1;9.9.9.9\r\nX: 1"))),
              "/d?dn=" + DesEncryptToHex(kDnsKey, "localhost") + "&id=24");
    AwaitLookup();

    // The fourth try, at 15 seconds, goes to the address and succeeds.
    answer = [&](const Request&) { return requests.size() == 4 ? Ok("AQID") : kUnavailable; };
    Send();
    RunFor(20);
    EXPECT_THAT(Events(), ElementsAre(Linked()));
    Send();
    RunFor(30);
    // The second message starts at 20 with the address and has five tries instead of six, as if
    // the one to the host name were already spent.
    EXPECT_THAT(Tries(), ElementsAre("0 localhost/main", "5 127.0.0.1/main", "10 localhost/main", "15 127.0.0.1/main",
                                     "20 127.0.0.1/main", "25 localhost/main", "30 127.0.0.1/main", "35 localhost/main",
                                     "40 127.0.0.1/main"));
}

TEST_F(HttpDnsLookup, EveryValidAddressIsTakenHoweverShortAndWhereverItsLineEnds) {
    AddressHook::GetIpAddrInfo = [](const std::string& host) {
        return (host == "1.2.3.4" ? "127.0.0.1" : host) + "&vip4";
    };
    const std::vector<std::string> cases[] = {
        {Ok(DesEncryptToHex(kDnsKey, "1.2.3;1.2.3.4;1.2.3.4.5;01.2.3.4;1.2.3.4 5"))},
        {kUnavailable, Ok("1.2.3.4")},
        {kUnavailable, Ok("1.2.3;1.2.3.4\n")},
        {kUnavailable, Ok("1.2.3;1.2.3.4\r\n")},
        {Ok(DesEncryptToHex(kDnsKey, "\t1.2.3.4 \r\n;\r\n"))},
    };
    for (const std::vector<std::string>& queries : cases) {
        // The round before succeeded at the address, and without this the first request would go
        // there instead of to the host name.
        HttpDispatcher::ForgetLastRoute();
        Connect(false);
        for (const std::string& reply : queries)
            AnswerQuery(reply);
        AwaitLookup();
        // The answer below counts from an empty list.
        requests.clear();
        answer = [&](const Request&) { return requests.size() == 1 ? kUnavailable : Ok("AQID"); };
        Send();
        // Covers the first try and the one at 5 seconds, but not a third.
        RunFor(6);
        ASSERT_EQ(requests.size(), 2u) << queries.back();
        EXPECT_EQ(requests[0].Host(), "localhost");
        EXPECT_EQ(requests[1].Host(), "1.2.3.4") << queries.back();
        EXPECT_THAT(ReplyTypes(), ElementsAre(7));
    }
}

TEST_F(HttpDnsLookup, TheLinkIsReportedAfterTwoSecondsAndAgainWhenThePlainQueryAnswers) {
    Connect(false);
    // An open lookup holds the link event back, for 2 seconds at most.
    RunFor(1.9);
    EXPECT_THAT(Events(), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(Events(), ElementsAre(Linked()));

    AnswerQuery(kUnavailable);
    // The plain query carries the bare host name with a closing dot and no id. Its answer reports
    // the link a second time.
    EXPECT_EQ(AnswerQuery(Ok("127.0.0.1")), "/d?dn=localhost.");
    AwaitLookup();
    EXPECT_THAT(Events(), ElementsAre(Linked()));
    EXPECT_TRUE(log.Contains("add:127.0.0.1"));
}

TEST_F(HttpDnsLookup, AnAnswerThatCannotBeDecryptedLeavesOnlyTheHostName) {
    Connect(false);
    AnswerQuery(Ok("this is no cipher text"));
    AwaitLookup();
    answer = [](const Request&) { return kUnavailable; };
    Send();
    RunFor(6);
    EXPECT_THAT(Events(), ElementsAre(Linked()));
    // With no address to alternate with, the second try goes to the host name again.
    EXPECT_THAT(Tries(), ElementsAre("0 localhost/main", "5 localhost/main"));
    // The text that cannot be decrypted must be dealt with inside the lookup, without an exception
    // in the log.
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

TEST_F(HttpDnsLookup, AnAddressWithAControlByteIsRefusedAndNoneOfItReachesTheHostHeader) {
    // The length of 27 is given because the text holds a zero byte, at which a plain literal would
    // end: 9 + 1 + 2 + 15.
    const std::string injected("127.0.0.1\0\r\nX-Injected: yes", 27);
    const std::vector<std::string> cases[] = {
        {kUnavailable, Ok(injected)},
        {Ok(DesEncryptToHex(kDnsKey, injected))},
        {kUnavailable, Ok(std::string("127.0.0.1\0", 10))},
    };
    for (const std::vector<std::string>& queries : cases) {
        HttpDispatcher::ForgetLastRoute();
        Connect(false);
        for (const std::string& reply : queries)
            AnswerQuery(reply);
        AwaitLookup();
        // The failed first try forces a second, which would go to the address if it had been
        // accepted. Both must name the host instead.
        answer = [&](const Request&) { return requests.size() == 1 ? kUnavailable : Ok("AQID"); };
        Send();
        RunFor(6);
        ASSERT_EQ(requests.size(), 2u);
        for (const Request& request : std::exchange(requests, {})) {
            EXPECT_EQ(request.Host(), "localhost");
            EXPECT_THAT(request.head, Not(HasSubstr("X-Injected")));
        }
        EXPECT_FALSE(log.Contains("add:"));
    }
}

TEST_F(HttpDnsLookup, TheAnswerIsLoggedCutAndOnOneLineForEachAddress) {
    Connect(false);
    AnswerQuery(kUnavailable);
    // 10 + 8 + 2 + 7 + 100000 bytes make the 100027 that the log line reports.
    AnswerQuery(Ok("127.0.0.1;9.9.9.9;\r\nforged\n" + std::string(100'000, 'x')));
    AwaitLookup();
    std::vector<std::string> lines;
    for (const LogEntry& entry : log.Entries())
        if (entry.message.starts_with("dplus:"))
            lines.push_back(entry.message);
    ASSERT_THAT(lines, ElementsAre(EndsWith(" add:127.0.0.1"), EndsWith(" add:9.9.9.9")));
    for (const std::string& line : lines) {
        // Line breaks from the answer appear as escapes, so the part called "forged" cannot begin
        // a log line of its own.
        EXPECT_THAT(line, StartsWith("dplus:127.0.0.1;9.9.9.9;\\x0d\\x0aforged\\x0axxx"));
        EXPECT_THAT(line, HasSubstr("...(100027 bytes) add:"));
        EXPECT_LT(line.size(), 2 * kLoggedFieldBytes);
    }
}

TEST_F(HttpDnsLookup, EveryAddressOfAnAnswerIsTakenHoweverManyItHas) {
    // All twenty addresses lead to this machine, so whichever is picked gets an answer.
    AddressHook::GetIpAddrInfo = [](const std::string&) { return std::string("127.0.0.1&vip4"); };
    std::vector<std::string> addresses;
    for (int address = 1; address <= 20; ++address)
        addresses.push_back(fmt::format("10.0.0.{}", address));
    Connect(false);
    AnswerQuery(kUnavailable);
    AnswerQuery(Ok(fmt::format("{}", fmt::join(addresses, ";"))));
    AwaitLookup();
    // The first try goes to the host name; once an address has answered, the next request starts with one.
    answer = [&](const Request&) { return requests.size() == 1 ? kUnavailable : Ok("AQID"); };
    Send();
    RunFor(6);
    ASSERT_EQ(requests.size(), 2u);

    // Each second of the minute picks its own address.
    constexpr double kStartOfAMinute = 60.0 * 0x1000000;
    std::set<std::string> reached;
    for (int second = 0; second < 60; ++second) {
        // Subtracting the zone's offset sets the local clock, whatever zone the machine is in.
        Clock::SetUtcSeconds(kStartOfAMinute + second - (Clock::LocalSeconds() - Clock::UtcSeconds()));
        Send();
        RunFor(0.5);
        reached.insert(requests.back().Host());
    }
    // Two from the first message and one for each of the sixty, none of which needed a second try.
    EXPECT_EQ(requests.size(), 62u);
    EXPECT_THAT(reached, IsSubsetOf(addresses));
    // An address beyond the number that is logged must be among them: the limit applies to the
    // log, not to the addresses taken.
    EXPECT_THAT(reached, Contains(AnyOfArray(addresses.begin() + HttpDns::kMostAddressesLogged, addresses.end())));
}

TEST_F(HttpDnsLookup, AnAnswerOfThousandsOfAddressesLogsAFewAndCountsTheRestOnOneLine) {
    // Each of these bytes takes four characters once escaped, which makes the start of the answer
    // as long as it can get in the log.
    const std::string controlBytes = std::string(250, '\x01') + ";";
    std::string addresses;
    for (int address = 0; address < 100; ++address)
        addresses += fmt::format("10.0.0.{};", address);
    // The rest of the largest answer taken, in the shortest addresses.
    const std::size_t rest = (HttpVisit::kMostResponseBytes - controlBytes.size() - addresses.size()) / 3;
    for (std::size_t address = 0; address < rest; ++address)
        addresses += "::;";
    Connect(false);
    AnswerQuery(kUnavailable);
    AnswerQuery(Ok(controlBytes + addresses));
    AwaitLookup();

    std::vector<std::string> added;
    std::size_t logBytes = 0;
    for (const LogEntry& entry : log.Entries()) {
        if (const std::size_t at = entry.message.find(" add:"); at != std::string::npos)
            added.push_back(entry.message.substr(at + 5));
        if (entry.message.starts_with("dplus:"))
            logBytes += entry.message.size();
    }
    // The first addresses get a line each, in the order of the answer.
    ASSERT_EQ(added.size(), HttpDns::kMostAddressesLogged);
    for (std::size_t address = 0; address < added.size(); ++address)
        EXPECT_EQ(added[address], fmt::format("10.0.0.{}", address));
    // 100 + rest addresses were taken; those without a line of their own are only counted.
    EXPECT_TRUE(log.Contains(fmt::format("dplus: {} more addresses added", 100 + rest - added.size())));
    // Each line shows at most the start of the answer, its control bytes four times as long.
    EXPECT_LT(logBytes, (added.size() + 1) * 5 * kLoggedFieldBytes);
}

TEST_F(HttpDnsLookup, AnAnswerBeyondTheSizeOrTimeOfALobbyReplyGivesNoAddress) {
    // Loopback buffers hold a few megabytes that the client never reads.
    constexpr std::size_t kMostBytesSent = 4 * HttpVisit::kMostResponseBytes;
    // Ends the sending loop even if the client reads on for ever; the check below then fails.
    constexpr std::size_t kEndlessBytes = 16 * kMostBytesSent;
    const std::function<std::size_t(const Peer&)> manners[] = {
        [](const Peer& peer) {
            const std::string block(1 << 16, '1');
            std::size_t sent = 0;
            // The step runs after a failed send too, so the total includes the block that was not
            // taken.
            for (bool open = peer.Send("HTTP/1.1 200 OK\r\n\r\n"); open && sent < kEndlessBytes; sent += block.size())
                open = peer.Send(block);
            return sent;
        },
        [](const Peer& peer) {
            // Promises 100 bytes and sends 10. The address in them is complete, but the answer is
            // not, so it must not be used.
            peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n127.0.0.1;");
            return std::size_t{0};
        },
    };
    for (const auto& serve : manners) {
        Connect(false);
        // Both queries, the encrypted one and then the plain one. Their connections stay open, so that no close ends
        // them; a query must end once the time is up, which shows as the next one or as the end of the lookup.
        std::vector<Peer> queries;
        for (int query = 0; query < 2; ++query) {
            // The reference holds until the next query is added to the vector, so it is used only
            // within this round.
            const Peer& peer = queries.emplace_back(AcceptQuery());
            // Measured on the real clock, which the loop below watches until a query's time is
            // over, stepping frames so that the transport can notice it.
            const double asked = Clock::RealTime();
            EXPECT_LT(serve(peer), kMostBytesSent);
            while (Clock::RealTime() - asked <= HttpDispatcher::kDefaultTimeOutSeconds)
                world.Step(1.0 / 60);
        }
        AwaitLookup();
        EXPECT_FALSE(log.Contains("add:"));
    }
}

TEST_F(HttpDnsLookup, APresetAddressSparesTheQuery) {
    answer = [](const Request&) { return kUnavailable; };
    Link(false, {{"localhost", "127.0.0.1"}});
    Send();
    RunFor(6);
    // The preset alternates with the host name just as a looked-up address does.
    EXPECT_THAT(Tries(), ElementsAre("0 localhost/main", "5 127.0.0.1/main"));
    // Link has already taken the only link event; with no lookup running, no second one follows.
    EXPECT_THAT(Events(), IsEmpty());
    // No client waits at the lookup server, so no query was sent.
    EXPECT_FALSE(dns.TryAccept());
}

} // namespace
} // namespace billiards
