#include "tests/e2e/RoughRelay.h"

#include <poll.h>
#include <sys/socket.h>

namespace billiards {
namespace {

constexpr int kPollMilliseconds = 5;
/// Enough for a login, so that the client has a game to come back to.
constexpr int kFewestReadsUntilCut = 15;
constexpr int kMostReadsUntilCut = 200;
/// Even the shortest game has more.
constexpr int kMostReadsUntilFirstCut = 45;
constexpr int kLargestPiece = 700;
constexpr float kDelayChance = 0.1f;
constexpr float kStallChance = 0.005f;
constexpr std::chrono::milliseconds kDelay(4);
constexpr std::chrono::milliseconds kStall(400);

} // namespace

RoughRelay::RoughRelay(std::uint16_t serverPort, std::uint64_t seed) : m_serverPort(serverPort), m_random(seed) {}

void RoughRelay::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (const std::optional<Peer> client = m_port.TryAccept()) {
            if (const std::optional<Peer> server = LoopbackPort::Dial(m_serverPort))
                Carry(*client, *server, stop);
        } else {
            poll(nullptr, 0, kPollMilliseconds);
        }
    }
}

void RoughRelay::Carry(const Peer& client, const Peer& server, const std::stop_token& stop) {
    m_readsUntilCut = m_random.Range(kFewestReadsUntilCut, m_cuts == 0 ? kMostReadsUntilFirstCut : kMostReadsUntilCut);
    while (!stop.stop_requested()) {
        std::array<pollfd, 2> ends{{{client.Descriptor(), POLLIN, 0}, {server.Descriptor(), POLLIN, 0}}};
        poll(ends.data(), ends.size(), kPollMilliseconds);
        if ((ends[0].revents != 0 && !PassOn(client, server)) || (ends[1].revents != 0 && !PassOn(server, client)))
            return;
    }
}

bool RoughRelay::PassOn(const Peer& from, const Peer& to) {
    Bytes piece(m_random.Range(1, kLargestPiece));
    const ssize_t size = recv(from.Descriptor(), piece.data(), piece.size(), 0);
    if (size <= 0)
        return false;
    if (--m_readsUntilCut == 0) {
        ++m_cuts;
        return false;
    }
    if (const float luck = m_random.Value(); luck < kDelayChance)
        std::this_thread::sleep_for(luck < kStallChance ? kStall : kDelay);
    return to.Send(ByteView(piece).first(size));
}

} // namespace billiards
