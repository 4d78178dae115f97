#pragma once

#include "standins/server/net/Peer.h"

#include <chrono>
#include <functional>
#include <memory>

namespace billiards::server {

/// The game ports and the one thread on which all of the server's state is used.
class Network {
public:
    Network();
    /// Stops the thread and drops every connection without further events.
    ~Network();

    /// Before `Start` only. Listens on the port and on the one above it, whose connections go to `sideEvents`.
    /// Returns the port, the first of a free pair for 0; throws if one is taken.
    int Listen(int port, const Room& room, PeerEvents& events, PeerEvents& sideEvents);

    void Start(std::chrono::milliseconds tickPeriod, std::function<void()> tick);

    /// Runs `work` on the network's thread and waits for it.
    void Call(const std::function<void()>& work);

private:
    struct Loop;
    std::unique_ptr<Loop> m_loop;
};

} // namespace billiards::server
