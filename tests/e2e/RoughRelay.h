#pragma once

#include "engine/core/Random.h"
#include "tests/foundation/Loopback.h"

#include <atomic>
#include <thread>

namespace billiards {

/// Stands between one client and its game server, and treats their bytes as a bad mobile network would: it splits,
/// delays and stalls them, and cuts the connection. The seed decides when.
class RoughRelay {
public:
    RoughRelay(std::uint16_t serverPort, std::uint64_t seed);

    std::uint16_t Port() const { return m_port.Number(); }
    int Cuts() const { return m_cuts; }

private:
    void Serve(const std::stop_token& stop);
    void Carry(const Peer& client, const Peer& server, const std::stop_token& stop);
    /// False when the connection has ended, or is to be cut now.
    bool PassOn(const Peer& from, const Peer& to);

    std::uint16_t m_serverPort;
    engine::Random m_random;
    LoopbackPort m_port;
    int m_readsUntilCut = 0;
    std::atomic<int> m_cuts = 0;
    std::jthread m_thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

} // namespace billiards
