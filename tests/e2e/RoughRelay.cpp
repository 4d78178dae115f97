#include "tests/e2e/RoughRelay.h"

#include "foundation/wire/DataPackDefault.h"
#include "lobby/wire/TableMessages.h"
#include "match/wire/MatchMessages.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <stdexcept>

namespace billiards {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kPollMilliseconds = 5;
constexpr std::size_t kLargestRead = 65536;
/// A frame's head, then the message head up to and with its type.
constexpr std::size_t kTypeEnd = DataPackDefault::kHeadSize + 6;
constexpr std::uint8_t kFrameMark = 3;

/// Enough for a login, so that the client has a game to come back to.
constexpr int kFewestPiecesUntilCut = 15;
constexpr int kMostPiecesUntilCut = 200;
/// Even the shortest game has more.
constexpr int kMostPiecesUntilFirstCut = 45;
/// The first connection is cut at the first of its moments, so that even the shortest game is cut.
constexpr int kLatestOccurrence = 4;
constexpr int kLargestPiece = 700;
constexpr int kLargestSplitPiece = 9;
constexpr float kDelayChance = 0.1f;
constexpr float kStallChance = 0.005f;
/// For each request, report and result.
constexpr float kSlowMessageChance = 0.3f;
constexpr milliseconds kDelay(4);
constexpr milliseconds kStall(400);
/// At the test's speed a replay takes a tenth of a second or so.
constexpr int kLongestReplayMilliseconds = 150;
constexpr int kLongestWaitAfterResultMilliseconds = 60;
/// After a cut. The client tries again in less time than this.
constexpr float kRefusalChance = 0.08f;
constexpr milliseconds kRefusal(1000);

enum Timing { kBefore, kPartway, kAfter, kTimings };

int TypeOf(ByteView frame) {
    return frame[kTypeEnd - 2] | (frame[kTypeEnd - 1] << 8);
}

/// The length that a frame's head gives, or 0 when the bytes cannot start a frame.
std::size_t FrameLength(ByteView bytes) {
    const std::size_t length = (bytes[2] << 8) | bytes[3];
    const bool isFrame = bytes[0] == kFrameMark && length >= kTypeEnd && length <= DataPackDefault::kMaxFrameSize;
    return isFrame ? length : 0;
}

} // namespace

RoughRelay::RoughRelay(std::uint16_t serverPort, std::uint64_t seed, Forgery forgery)
    : m_serverPort(serverPort), m_random(seed), m_forgery(std::move(forgery)), m_isRough(!m_forgery) {
    Open(true);
    m_thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

void RoughRelay::Open(bool isListening) {
    m_port.emplace(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    setsockopt(m_port->Descriptor(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(m_number), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(m_port->Descriptor(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(m_port->Descriptor(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("The relay's port is taken.");
    m_number = ntohs(address.sin_port);
    // A port that is bound but does not listen refuses.
    if (isListening)
        listen(m_port->Descriptor(), SOMAXCONN);
}

std::optional<Peer> RoughRelay::TryAccept() const {
    pollfd entry{m_port->Descriptor(), POLLIN, 0};
    if (poll(&entry, 1, 0) != 1)
        return std::nullopt;
    Peer peer(accept4(m_port->Descriptor(), nullptr, nullptr, SOCK_CLOEXEC));
    const int on = 1;
    setsockopt(peer.Descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return peer;
}

int RoughRelay::Cuts() const {
    int cuts = 0;
    for (const std::atomic<int>& count : m_cuts)
        cuts += count;
    return cuts;
}

RoughRelay::Counts RoughRelay::CutsAt() const {
    Counts counts{};
    std::ranges::copy(m_cuts, counts.begin());
    return counts;
}

RoughRelay::Counts RoughRelay::SlowedAt() const {
    Counts counts{};
    std::ranges::copy(m_slowed, counts.begin());
    return counts;
}

std::string RoughRelay::Describe(const Counts& counts) {
    return fmt::format("anywhere {}, in a replay {}, before the report {}, at the result {}", counts[kAnywhere],
                       counts[kInAReplay], counts[kBeforeTheReport], counts[kAtTheResult]);
}

void RoughRelay::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (const std::optional<Peer> client = TryAccept()) {
            const int cuts = Cuts();
            if (const std::optional<Peer> server = LoopbackPort::Dial(m_serverPort))
                Carry(*client, *server, stop);
            // Never the first cut, so that the game has begun.
            if (m_isRough && Cuts() > std::max(cuts, 1) && m_random.Value() < kRefusalChance) {
                ++m_refusals;
                Open(false);
                std::this_thread::sleep_for(kRefusal);
                Open(true);
            }
        } else {
            poll(nullptr, 0, kPollMilliseconds);
        }
    }
}

RoughRelay::Cut RoughRelay::NextCut() {
    const bool isFirst = Cuts() == 0;
    return {.moment = static_cast<Moment>(m_random.Range(0, kMoments)),
            .occurrence = isFirst ? 1 : m_random.Range(1, kLatestOccurrence + 1),
            .timing = m_random.Range(0, kTimings),
            .piecesLeft =
                m_random.Range(kFewestPiecesUntilCut, isFirst ? kMostPiecesUntilFirstCut : kMostPiecesUntilCut)};
}

void RoughRelay::Carry(const Peer& client, const Peer& server, const std::stop_token& stop) {
    m_cut = NextCut();
    std::array ways{Way{.from = client, .to = server, .isToClient = false},
                    Way{.from = server, .to = client, .isToClient = true}};
    while (!stop.stop_requested()) {
        if (m_cut.due && Clock::now() >= *m_cut.due) {
            CountCut(m_cut.moment);
            return;
        }
        std::array<pollfd, 2> ends{{{client.Descriptor(), POLLIN, 0}, {server.Descriptor(), POLLIN, 0}}};
        poll(ends.data(), ends.size(), kPollMilliseconds);
        for (std::size_t end = 0; end < ends.size(); ++end)
            if (ends[end].revents != 0 && !PassOn(ways[end]))
                return;
    }
}

std::vector<Bytes> RoughRelay::TakeFrames(Way& way) const {
    std::vector<Bytes> frames;
    std::size_t taken = 0;
    while (way.isFramed && way.unread.size() - taken >= DataPackDefault::kHeadSize) {
        const std::size_t length = FrameLength(ByteView(way.unread).subspan(taken));
        way.isFramed = length > 0;
        if (!way.isFramed || way.unread.size() - taken < length)
            break;
        frames.emplace_back(way.unread.begin() + taken, way.unread.begin() + taken + length);
        taken += length;
    }
    if (!way.isFramed)
        frames.emplace_back(way.unread.begin() + taken, way.unread.end()), taken = way.unread.size();
    way.unread.erase(way.unread.begin(), way.unread.begin() + taken);
    return frames;
}

bool RoughRelay::PassOn(Way& way) {
    Bytes read(kLargestRead);
    const ssize_t size = recv(way.from.Descriptor(), read.data(), read.size(), 0);
    if (size <= 0)
        return false;
    way.unread.insert(way.unread.end(), read.begin(), read.begin() + size);

    Bytes held;
    for (Bytes& whole : TakeFrames(way)) {
        const int type = way.isFramed ? TypeOf(whole) : 0;
        std::vector<Bytes> frames;
        if (m_forgery && way.isToClient && way.isFramed)
            frames = m_forgery(type, std::move(whole));
        else
            frames.push_back(std::move(whole));
        for (const Bytes& frame : frames) {
            const Act act = Before(way, type);
            if (act != Act::Pass && !Send(way, std::exchange(held, {})))
                return false;
            switch (act) {
            case Act::Pass: held.insert(held.end(), frame.begin(), frame.end()); break;
            case Act::Stall:
            case Act::Delay:
                std::this_thread::sleep_for(act == Act::Stall ? kStall : kDelay);
                held = frame;
                break;
            case Act::Split:
                for (std::size_t at = 0; at < frame.size(); at += kLargestSplitPiece) {
                    if (!way.to.Send(
                            ByteView(frame).subspan(at, std::min<std::size_t>(kLargestSplitPiece, frame.size() - at))))
                        return false;
                    std::this_thread::sleep_for(kDelay);
                }
                break;
            case Act::Cut: return false;
            case Act::CutPartway:
                way.to.Send(ByteView(frame).first(m_random.Range(1, static_cast<int>(frame.size()))));
                return false;
            }
            After(way, type);
        }
    }
    return Send(way, held);
}

RoughRelay::Act RoughRelay::Before(Way& way, int type) {
    if (!m_isRough || !way.isFramed)
        return Act::Pass;
    const bool isRequest = type == MatchMessage::kHitRequest;
    const bool isReport = type == MatchMessage::kHitResult;
    const bool isResult = type == MatchMessage::kGameResult && way.isToClient;
    Cut& cut = m_cut;
    if (isRequest && cut.moment == kBeforeTheReport && ++cut.seen == cut.occurrence)
        way.awaitsReport = true;
    // Cut before the report, or in the middle of it; one after the request is due at once.
    if (isReport && std::exchange(way.awaitsReport, false) && cut.timing != kAfter) {
        CountCut(kBeforeTheReport);
        return cut.timing == kBefore ? Act::Cut : Act::CutPartway;
    }
    // Whatever moment was chosen, a connection that is still whole is cut at the result, and so is one that has not
    // been cut yet in this game, since a client may leave before a later cut would fall.
    const bool letsTheResultPass = cut.moment == kAnywhere || (cut.moment == kAtTheResult && cut.timing == kAfter);
    if (isResult && ((!cut.due && !letsTheResultPass) || Cuts() == 0)) {
        CountCut(kAtTheResult);
        return cut.timing == kPartway ? Act::CutPartway : Act::Cut;
    }

    // After a cut the client is seated anew, and its own seat record may be the only news of a result lost with the
    // connection. It is held back from the frames that announce the seat.
    if (type == AG_FactoryMessage::GAME_PLAYER_INFO_MSG && way.isToClient && std::exchange(m_isReseating, false)) {
        ++m_slowed[kAnywhere];
        return Act::Stall;
    }

    if (!(isRequest || isReport || isResult) || m_random.Value() >= kSlowMessageChance)
        return Act::Pass;
    ++m_slowed[isResult ? kAtTheResult : (isReport && way.isToClient ? kInAReplay : kBeforeTheReport)];
    static constexpr std::array kSlowActs{Act::Stall, Act::Delay, Act::Split};
    return kSlowActs[m_random.Range(0, std::ssize(kSlowActs))];
}

void RoughRelay::After(Way& way, int type) {
    if (!m_isRough || !way.isFramed)
        return;
    Cut& cut = m_cut;
    if (cut.due)
        return;
    if (type == MatchMessage::kHitRequest && way.awaitsReport && cut.timing == kAfter) {
        way.awaitsReport = false;
        cut.due = Clock::now();
    } else if (type == MatchMessage::kHitResult && way.isToClient && cut.moment == kInAReplay &&
               ++cut.seen == cut.occurrence) {
        cut.due = Clock::now() + milliseconds(m_random.Range(0, kLongestReplayMilliseconds));
    } else if (type == MatchMessage::kGameResult && way.isToClient && cut.moment == kAtTheResult) {
        cut.due = Clock::now() + milliseconds(m_random.Range(0, kLongestWaitAfterResultMilliseconds));
    }
}

bool RoughRelay::Send(const Way& way, ByteView bytes) {
    while (!bytes.empty()) {
        const ByteView piece = bytes.first(std::min<std::size_t>(m_random.Range(1, kLargestPiece), bytes.size()));
        bytes = bytes.subspan(piece.size());
        if (m_isRough && m_cut.moment == kAnywhere && --m_cut.piecesLeft == 0) {
            CountCut(kAnywhere);
            return false;
        }
        if (const float luck = m_random.Value(); m_isRough && luck < kDelayChance)
            std::this_thread::sleep_for(luck < kStallChance ? kStall : kDelay);
        if (!way.to.Send(piece))
            return false;
    }
    return true;
}

void RoughRelay::CountCut(Moment moment) {
    ++m_cuts[moment];
    m_isReseating = true;
}

} // namespace billiards
