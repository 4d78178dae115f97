#pragma once

#include "engine/core/Random.h"
#include "tests/foundation/Loopback.h"

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace billiards {

/// Stands between one client and its game server, and treats their bytes as a bad mobile network would: it splits,
/// delays and stalls them, and cuts the connection. It reads the frames that it carries, so that it can aim at the
/// moments that matter most: while the client replays the opponent's shot, between a shot's request and its report,
/// and at the result. The seed decides which moment, and when within it. After a cut it stalls the client's new seat
/// record. Now and then it refuses the next connection for a while, which the client gives up on.
class RoughRelay {
public:
    enum Moment { kAnywhere, kInAReplay, kBeforeTheReport, kAtTheResult, kMoments };
    using Counts = std::array<int, kMoments>;
    /// What is passed on to the client in place of a whole frame from the server, given its message type.
    using Forgery = std::function<std::vector<Bytes>(int type, Bytes frame)>;

    /// A calm relay neither cuts nor slows anything, and only passes on what the forgery makes of the server's frames.
    RoughRelay(std::uint16_t serverPort, std::uint64_t seed, Forgery forgery = {});

    std::uint16_t Port() const { return m_number; }
    int Cuts() const;
    /// How often the client's attempt to connect again was refused, which it gives up on.
    int Refusals() const { return m_refusals; }
    /// By the moment at which they fell.
    Counts CutsAt() const;
    /// Stalls, delays and splits of the messages that make up those moments.
    Counts SlowedAt() const;

    static std::string Describe(const Counts& counts);

private:
    /// One way of one connection.
    struct Way {
        const Peer& from;
        const Peer& to;
        bool isToClient;
        Bytes unread;
        /// False after bytes that are no frame: from then on they are passed on as they come.
        bool isFramed = true;
        /// The shot's request has passed, and its report has not.
        bool awaitsReport = false;
    };
    /// Where a connection is to be cut. Each connection has one.
    struct Cut {
        Moment moment = kAnywhere;
        /// Which one of its moments: 1 for the first request or replay.
        int occurrence = 1;
        /// At a report or a result: before it, in the middle of it, or after it.
        int timing = 0;
        int piecesLeft = 0;
        int seen = 0;
        std::optional<std::chrono::steady_clock::time_point> due;
    };
    enum class Act { Pass, Stall, Delay, Split, Cut, CutPartway };

    /// Opens the port anew, to take connections or to refuse them.
    void Open(bool isListening);
    std::optional<Peer> TryAccept() const;
    void Serve(const std::stop_token& stop);
    void Carry(const Peer& client, const Peer& server, const std::stop_token& stop);
    Cut NextCut();
    /// False when the connection has ended, or has been cut.
    bool PassOn(Way& way);
    /// Whole frames, or everything once the stream is no longer framed.
    std::vector<Bytes> TakeFrames(Way& way) const;
    Act Before(Way& way, int type);
    void After(Way& way, int type);
    /// Sends in pieces of random size, now and then with a short delay. False when the connection ends or is cut.
    bool Send(const Way& way, ByteView bytes);
    void CountCut(Moment moment);

    std::uint16_t m_serverPort;
    engine::Random m_random;
    Forgery m_forgery;
    bool m_isRough;
    std::optional<Peer> m_port;
    std::uint16_t m_number = 0;
    Cut m_cut;
    bool m_isReseating = false;
    std::atomic<int> m_refusals = 0;
    std::array<std::atomic<int>, kMoments> m_cuts{};
    std::array<std::atomic<int>, kMoments> m_slowed{};
    /// Started once the port is open.
    std::jthread m_thread;
};

} // namespace billiards
