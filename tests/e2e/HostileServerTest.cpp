#include "engine/core/Clock.h"
#include "foundation/http/HttpVisit.h"
#include "foundation/wire/DataPackDefault.h"
#include "foundation/wire/Gzip.h"
#include "lobby/kit/SceneConstants.h"
#include "lobby/wire/TableMessages.h"
#include "match/wire/MatchMessages.h"
#include "standins/server/Deployment.h"
#include "tests/e2e/RoughRelay.h"
#include "tests/e2e/support/Venue.h"
#include "tests/foundation/Loopback.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

namespace billiards {
namespace {

using namespace testing;

using Frames = std::vector<Bytes>;

constexpr long kMostMegabytes = 600;
constexpr std::size_t kHeadSize = DataPackDefault::kHeadSize;
constexpr int kUnknownType = 0xA0EE;
/// Of the most that a frame can hold: 64 MB in all.
constexpr int kFloodFrames = 2000;
/// Zeros that compress to less than a frame, and inflate to more than a shot report may hold.
constexpr std::size_t kBombBytes = 28 * 1024 * 1024;
/// Where a shot report's total length and its head's length lie in the frame.
constexpr std::size_t kTotalLengthAt = kHeadSize + 24;
constexpr std::size_t kHeadLengthAt = kHeadSize + 14;
constexpr std::size_t kPoseSize = 12;

Bytes Frame(int type, std::size_t messageSize) {
    Bytes frame(kHeadSize + messageSize);
    const std::size_t length = frame.size();
    frame[0] = 3;
    frame[1] = 1;
    frame[2] = static_cast<std::uint8_t>(length >> 8);
    frame[3] = static_cast<std::uint8_t>(length);
    frame[kHeadSize + 4] = static_cast<std::uint8_t>(type);
    frame[kHeadSize + 5] = static_cast<std::uint8_t>(type >> 8);
    return frame;
}

/// A shot report from the server with its keyframes' stream replaced.
Bytes WithStream(const Bytes& report, ByteView stream) {
    std::size_t at = kHeadSize + report[kHeadLengthAt];
    constexpr std::array<std::uint8_t, 3> kGzipMagic{0x1f, 0x8b, 0x08};
    while (at + kGzipMagic.size() < report.size() && !std::equal(kGzipMagic.begin(), kGzipMagic.end(), &report[at]))
        at += kPoseSize;
    Bytes forged(report.begin(), report.begin() + static_cast<std::ptrdiff_t>(at));
    forged.insert(forged.end(), stream.begin(), stream.end());
    const std::uint32_t total = forged.size() - kHeadSize;
    std::memcpy(&forged[kTotalLengthAt], &total, sizeof total);
    forged[2] = static_cast<std::uint8_t>(forged.size() >> 8);
    forged[3] = static_cast<std::uint8_t>(forged.size());
    return forged;
}

struct Hostility {
    const char* what;
    /// The message that it follows or replaces.
    int after;
    std::function<Frames(Bytes)> forge;
};

/// What the client gets over, one after the other.
const std::vector<Hostility>& Nuisances() {
    static const std::vector<Hostility> nuisances{
        {"an unknown type", MatchMessage::kTurn,
         [](Bytes turn) {
             return Frames{turn, Frame(kUnknownType, 100)};
         }},
        {"a flood", MatchMessage::kTurn,
         [](Bytes turn) {
             Frames frames(kFloodFrames, Frame(kUnknownType, DataPackDefault::kMaxPayloadSize));
             frames.push_back(std::move(turn));
             return frames;
         }},
        {"an oversized length", MatchMessage::kTurn,
         [](Bytes turn) {
             Bytes frame(64, 0x55);
             frame[0] = 3, frame[1] = 1, frame[2] = 0xff, frame[3] = 0xff;
             return Frames{turn, frame};
         }},
    };
    return nuisances;
}

/// Compressed once, before any game starts: at the speed of play, compressing 28 MB on the relay's thread stalls the
/// line for long enough that a client on a busy machine takes it for dead, and the bomb is lost with the connection.
const Bytes& GzipBomb() {
    static const Bytes bomb = GzipCompress(Bytes(kBombBytes));
    return bomb;
}

/// A record that cannot be read is the serializer's failure, with which the client leaves the match for the lobby.
const std::vector<Hostility>& Endings() {
    static const std::vector<Hostility> endings{
        {"a gzip bomb", MatchMessage::kHitResult, [](Bytes report) { return Frames{WithStream(report, GzipBomb())}; }},
        {"a damaged stream", MatchMessage::kHitResult,
         [](Bytes report) {
             Bytes stream = GzipCompress(Bytes(1000, 7));
             std::fill(stream.begin() + 10, stream.end() - 8, 0xff);
             return Frames{WithStream(report, stream)};
         }},
        {"a count beyond belief", MatchMessage::kHitResult,
         [](Bytes report) {
             // The first ball's id, then its number of keyframes.
             const Bytes firstBall{0, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f};
             return Frames{WithStream(report, GzipCompress(firstBall))};
         }},
        {"a record cut short", MatchMessage::kTurn,
         [](const Bytes&) { return Frames{Frame(MatchMessage::kTurn, 14)}; }},
    };
    return endings;
}

/// The lines that log one.
std::vector<std::string> ExceptionsOf(const engine::ChildProcess& client) {
    std::vector<std::string> lines;
    std::istringstream log(client.Errors());
    for (std::string line; std::getline(log, line);)
        if (line.find(" exception: ") != std::string::npos)
            lines.push_back(line);
    return lines;
}

/// Each hostility once, at the first message after the one before, that it can follow.
class Hostile {
public:
    explicit Hostile(std::vector<Hostility> hostilities) : m_hostilities(std::move(hostilities)) {}

    Frames Forge(int type, Bytes frame) {
        const std::lock_guard lock(m_mutex);
        // A client that has read the last one leaves the match. Seated anew instead, it lost the connection before the
        // frame reached it, which a busy machine can bring about at the speed of play: it gets the last one again.
        if (type == AG_FactoryMessage::GAME_GAMEINFO_RES_MSG && m_next == m_hostilities.size()) {
            --m_next;
            m_delivered.pop_back();
        }
        if (m_next == m_hostilities.size() || m_hostilities[m_next].after != type)
            return {std::move(frame)};
        m_delivered.push_back(m_hostilities[m_next].what);
        return m_hostilities[m_next++].forge(std::move(frame));
    }
    std::vector<std::string> Delivered() const {
        const std::lock_guard lock(m_mutex);
        return m_delivered;
    }
    std::size_t Count() const { return m_hostilities.size(); }

private:
    const std::vector<Hostility> m_hostilities;
    mutable std::mutex m_mutex;
    std::size_t m_next = 0;
    std::vector<std::string> m_delivered;
};

using HostileServer = TestWithParam<std::tuple<std::string, int>>;

TEST_P(HostileServer, NeitherKillsNorSwellsTheClient) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer holds freed memory back, and slows the client so much that the flood makes it take the line for
    // dead and leave it before the last message arrives: neither the peak nor the ending would be the client's own.
    GTEST_SKIP() << "measures the client as it is built for players";
#endif
    const auto& [game, ending] = GetParam();
    Venue venue(1);
    KinetUserLoginDataDef login = venue.LoginOf(game + "-1");
    std::vector<Hostility> hostilities = Nuisances();
    hostilities.push_back(Endings().at(ending));
    Hostile hostile(hostilities);
    const RoughRelay relay(login.iServerPort, 1, [&](int type, Bytes frame) { return hostile.Forge(type, frame); });
    login.iServerPort = login.iServerPort2 = relay.Port();
    GzipBomb();
    engine::ChildProcess& client = venue.AdmitAutomatic(login);
    engine::ChildProcess& opponent = venue.AdmitAutomatic(venue.LoginOf(game + "-2"));

    ASSERT_EQ(opponent.Wait(std::chrono::minutes(8)), 0) << LogTail(opponent);
    ASSERT_EQ(client.Wait(std::chrono::minutes(1)), 0) << LogTail(client);
    EXPECT_THAT(hostile.Delivered(), SizeIs(hostile.Count()));
    EXPECT_THAT(ExceptionsOf(client), ElementsAre(HasSubstr(" billiards::WireError: ")));
    EXPECT_THAT(client.Errors(), HasSubstr("Show: Unknown Error!\n[Err G1]"));
    EXPECT_THAT(venue.Journal({"result"}), SizeIs(1));
    EXPECT_LT(client.PeakMegabytes(), kMostMegabytes);
    std::cout << "[ hostile  ] peak " << client.PeakMegabytes() << " MB beside " << opponent.PeakMegabytes()
              << " MB for the opponent, after " << PrintToString(hostile.Delivered()) << "\n";
}

/// Such as "EightBallAndAGzipBomb".
std::string NameOf(const TestParamInfo<HostileServer::ParamType>& test) {
    std::string name = std::get<0>(test.param) == "snooker" ? "SnookerAnd " : "EightBallAnd ";
    name += Endings().at(std::get<1>(test.param)).what;
    for (std::size_t space; (space = name.find(' ')) != std::string::npos;)
        name.replace(space, 2, 1, static_cast<char>(std::toupper(name[space + 1])));
    return name;
}

INSTANTIATE_TEST_SUITE_P(, HostileServer,
                         Values(std::tuple("eight-ball", 0), std::tuple("snooker", 1), std::tuple("eight-ball", 2),
                                std::tuple("snooker", 3)),
                         NameOf);

/// A port on which every connection is handed to `serve`, one after the other, on a thread of its own.
class LoopbackService {
public:
    explicit LoopbackService(std::function<void(const Peer&)> serve)
        : m_serve(std::move(serve)), m_thread([this](const std::stop_token& stop) { Run(stop); }) {}
    ~LoopbackService() {
        m_thread.request_stop();
        LoopbackPort::Dial(m_port.Number());
    }

    std::uint16_t Port() const { return m_port.Number(); }
    int Connections() const { return m_connections; }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            try {
                const Peer peer = m_port.Accept();
                if (!stop.stop_requested()) {
                    ++m_connections;
                    m_serve(peer);
                }
            } catch (const std::runtime_error&) {
                // Nobody came for a while; keep listening.
            }
        }
    }

    const LoopbackPort m_port;
    const std::function<void(const Peer&)> m_serve;
    std::atomic<int> m_connections = 0;
    std::jthread m_thread;
};

/// A configuration like the server's own, but with the lobby service at another address, and the lobby as the
/// scene that the game opens with, as a host that shows the lobby first would have it.
std::string LobbyFirstAt(const Venue& venue, const std::string& url, int gameId) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(venue.Folder()) / "hostile-config";
    fs::copy(server::ConfigFolder(venue.Folder()), folder, fs::copy_options::recursive);
    std::istringstream lines(std::string(AsText(ReadFile(folder / "server.txt").value())));
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        const std::string key = line.substr(0, line.find('='));
        text += (key == "http_url" || key == "http_url_bak" ? key + "=" + url : line) + "\n";
    }
    ReplaceFile((folder / "server.txt").string(), AsBytes(text));
    ReplaceFile((folder / "GameConfig.xml").string(), AsBytes(fmt::format(R"(<configs><game id="{}" alone_scene="true">
            <as_screen_dir value="0"/><as_SceneName value="{}"/><as_zip_file value=""/><as_is_hold value="true"/>
            <as_xml_res_files value="BLD_AB_Path_Bootstrap"/>
            <as_xml_res_sections value="billiards_game_scene;billiards_loading"/></game></configs>)",
                                                                          gameId, SceneConstants::LobbyScene)));
    return folder.string();
}

/// What a player sees when the client gives up on the network.
constexpr const char* kNetworkError = "Show: There is a problem with the network.";
constexpr long kMostMegabytesAtPlay = 400;
constexpr double kMostSecondsToTheError = 60;

struct Flood {
    const char* name;
    const char* what;
    const char* account;
    /// Serves each connection of the hostile peer.
    std::function<void(const Peer&)> serve;
    /// Points the login or the configuration at the peer's port.
    std::function<void(Venue&, KinetUserLoginDataDef&, std::uint16_t)> aim;
};

const std::vector<Flood>& Floods() {
    // Far beyond the client's limit; a bound all the same, for a client that has none.
    constexpr std::size_t kEndlessBytes = std::size_t{768} << 20;
    static const std::vector<Flood> floods{
        {"EndlessLobbyReply", "an endless lobby reply", "lobby",
         [](const Peer& peer) {
             peer.ReceiveHttpHead();
             const std::string block(1 << 16, '!');
             bool open = peer.Send("HTTP/1.1 200 OK\r\n\r\n");
             for (std::size_t sent = 0; open && sent < kEndlessBytes; sent += block.size())
                 open = peer.Send(block);
         },
         [](Venue& venue, KinetUserLoginDataDef& login, std::uint16_t port) {
             venue.UseConfigFolder(LobbyFirstAt(venue, fmt::format("http://127.0.0.1:{}/lobby", port), login.iGameID));
         }},
        {"GameServerThatHangsUp", "a game server that hangs up at once", "eight-ball-1", [](const Peer&) {},
         [](Venue&, KinetUserLoginDataDef& login, std::uint16_t port) {
             login.iServerPort = login.iServerPort2 = port;
         }},
    };
    return floods;
}

using HostilePeer = TestWithParam<int>;

TEST_P(HostilePeer, GetsTheNetworksErrorShownSoonAndWithoutSwelling) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "measures the client as it is built for players";
#endif
    const Flood& flood = Floods().at(GetParam());
    Venue venue(1, 1);
    const LoopbackService peer(flood.serve);
    KinetUserLoginDataDef login = venue.LoginOf(flood.account);
    flood.aim(venue, login, peer.Port());
    const Stopwatch clock;
    engine::ChildProcess& client = venue.Admit(login, {"--auto", "--headless", "--speed", "1"});

    while (client.Errors().find(kNetworkError) == std::string::npos && clock.Seconds() < kMostSecondsToTheError)
        ASSERT_FALSE(client.Wait(std::chrono::milliseconds(100))) << LogTail(client);
    const double seconds = clock.Seconds();
    client.Signal(SIGKILL);
    client.Wait(std::chrono::minutes(1));
    EXPECT_LT(seconds, kMostSecondsToTheError) << LogTail(client);
    EXPECT_LT(client.PeakMegabytes(), kMostMegabytesAtPlay);
    std::cout << "[ hostile  ] " << flood.what << ": the network's error after " << fmt::format("{:.1f}", seconds)
              << " s, peak " << client.PeakMegabytes() << " MB, " << peer.Connections() << " connections\n";
}

INSTANTIATE_TEST_SUITE_P(, HostilePeer, Range(0, static_cast<int>(Floods().size())),
                         [](const TestParamInfo<int>& test) { return Floods().at(test.param).name; });

/// A configuration like the server's own, with the HTTP-DNS service at the port given.
std::string HttpDnsAt(const Venue& venue, std::uint16_t port) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(venue.Folder()) / "dns-config";
    fs::copy(server::ConfigFolder(venue.Folder()), folder, fs::copy_options::recursive);
    const std::string config(AsText(ReadFile((folder / "server.txt").string()).value()));
    const std::string withDns =
        std::regex_replace(config, std::regex(R"((\[\w+\]\n))"),
                           fmt::format("$1http_dns_address=127.0.0.1:{}\nhttp_dns_key=12345678\n", port));
    ReplaceFile((folder / "server.txt").string(), AsBytes(withDns));
    return folder.string();
}

struct DnsHostility {
    const char* name;
    /// Answers one query and tells how many bytes of the body got out before the client hung up.
    std::size_t (*answer)(const Peer& peer);
};

void PrintTo(const DnsHostility& hostility, std::ostream* out) {
    *out << hostility.name;
}

/// Sends the start, then the filler over and over to make up the bytes, until the client hangs up. Without a large
/// buffer: a client begins as a copy of this process, and would count it in its peak.
std::size_t SendBody(const Peer& peer, const std::string& start, std::size_t bytes) {
    const std::string filler(1 << 16, 'x');
    if (!peer.Send(start))
        return 0;
    std::size_t sent = 0;
    for (std::string_view block; sent < bytes && peer.Send(block = std::string_view(filler).substr(0, bytes - sent));)
        sent += block.size();
    return start.size() + sent;
}

/// A plain answer; the encrypted query is answered with 404, so that the plain one follows.
std::size_t AnswerInPlain(const Peer& peer, const std::string& start, std::size_t fillerBytes) {
    if (peer.ReceiveHttpHead().find("&id=") != std::string::npos) {
        peer.Send("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        return 0;
    }
    peer.Send(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", start.size() + fillerBytes));
    return SendBody(peer, start, fillerBytes);
}

/// The start, then the shortest valid address, each with its separator, as often as an answer of the greatest size that
/// the client takes holds them.
std::string ShortestAddressesUpToTheLimit(const std::string& start) {
    constexpr std::string_view kShortestAddress = "::;";
    std::string answer = start;
    answer.reserve(HttpVisit::kMostResponseBytes);
    while (answer.size() + kShortestAddress.size() <= HttpVisit::kMostResponseBytes)
        answer += kShortestAddress;
    return answer;
}

const DnsHostility kDnsHostilities[] = {
    {"EndlessAnswer",
     [](const Peer& peer) {
         // Far beyond the client's limit; a bound all the same, for a client that has none.
         constexpr std::size_t kEndlessBytes = std::size_t{768} << 20;
         peer.ReceiveHttpHead();
         return SendBody(peer, "HTTP/1.1 200 OK\r\n\r\n", kEndlessBytes);
     }},
    {"AsManyAddressesAsTheLimitLetsThrough",
     [](const Peer& peer) { return AnswerInPlain(peer, ShortestAddressesUpToTheLimit(""), 0); }},
    {"ControlBytesAndAsManyAddressesAsTheLimitLetsThrough",
     [](const Peer& peer) {
         constexpr std::size_t kControlBytes = 250;
         return AnswerInPlain(peer, ShortestAddressesUpToTheLimit(std::string(kControlBytes, '\x01')), 0);
     }},
    {"AnAddressAndMegabytesOfJunk",
     [](const Peer& peer) {
         constexpr std::size_t kJunkBytes = std::size_t{10} << 20;
         return AnswerInPlain(peer, "127.0.0.1;", kJunkBytes);
     }},
};

/// What a snooker client left behind that looked its lobby service up as its scene opened, and went on to the matching
/// screen whatever the answer; there its script ended it.
struct DnsStart {
    long peakMegabytes = 0;
    std::string log;
    int queries = 0;
    /// The most of an answer that got out before the client hung up.
    std::size_t mostSent = 0;
};

DnsStart StartAgainst(const DnsHostility& hostility) {
    Venue venue(1, 1);
    std::atomic<std::size_t> mostSent = 0;
    const LoopbackService dns(
        [&](const Peer& peer) { mostSent = std::max<std::size_t>(mostSent, hostility.answer(peer)); });
    venue.UseConfigFolder(HttpDnsAt(venue, dns.Port()));
    const std::string script = venue.Folder() + "to-the-matching-screen";
    ReplaceFile(script, AsBytes("wait-for Match_Layer\nquit\n"));
    engine::ChildProcess& client =
        venue.Admit(venue.LoginOf("snooker-1"), {"--headless", "--speed", "1", "--script", script});
    EXPECT_EQ(client.Wait(std::chrono::minutes(1)), 0) << hostility.name << LogTail(client);
    return {client.PeakMegabytes(), client.Errors(), dns.Connections(), mostSent};
}

/// The peak of a start whose lookup an honest service answers, measured once.
long HonestPeakMegabytes() {
    static const long peak =
        StartAgainst({"HonestAnswer", [](const Peer& peer) { return AnswerInPlain(peer, "127.0.0.1", 0); }})
            .peakMegabytes;
    return peak;
}

using HostileDns = TestWithParam<DnsHostility>;

TEST_P(HostileDns, NeitherSwellsTheClientNorFloodsItsLog) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "measures the client as it is built for players";
#endif
    // A lobby reply may have 4 MB, and the loopback holds a few more that the client never reads.
    constexpr std::size_t kMostBytesTaken = std::size_t{16} << 20;
    // An answer is taken whole, then read a few times over; every address of it is kept, with a few bytes beside.
    constexpr long kMostMegabytesOfAnAnswer = 16;
    // A whole start, of which one answer may add a few kB.
    constexpr std::size_t kMostLogBytes = std::size_t{1} << 20;
    const long honestPeak = HonestPeakMegabytes();
    const DnsStart start = StartAgainst(GetParam());
    EXPECT_GT(start.queries, 0);
    EXPECT_LT(start.mostSent, kMostBytesTaken);
    EXPECT_LT(start.peakMegabytes, honestPeak + kMostMegabytesOfAnAnswer);
    EXPECT_LT(start.log.size(), kMostLogBytes);
    std::cout << "[ hostile  ] " << GetParam().name << ": peak " << start.peakMegabytes << " MB beside " << honestPeak
              << " MB, a log of " << start.log.size() << " bytes in " << std::ranges::count(start.log, '\n')
              << " lines, " << start.queries << " queries, at most " << start.mostSent / 1e6
              << " MB of an answer sent before the client hung up\n";
}

INSTANTIATE_TEST_SUITE_P(, HostileDns, ValuesIn(kDnsHostilities),
                         [](const TestParamInfo<DnsHostility>& test) { return std::string(test.param.name); });

} // namespace
} // namespace billiards
