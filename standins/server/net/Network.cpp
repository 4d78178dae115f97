/*
 * Runs the sockets, the timer and work handed over by other threads on one thread, so that the
 * state they use needs no locks. Listen opens the ports, Start sets the thread going, and Call
 * brings in work from outside.
 */
#include "standins/server/net/Network.h"

#include "standins/server/ServerSettings.h"
#include "standins/server/net/Connection.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <future>
#include <list>
#include <optional>
#include <thread>
#include <utility>

namespace billiards::server {

using asio::ip::tcp;

struct Network::Loop {
    /// None when the port is taken, or no port at all.
    std::optional<tcp::acceptor> Open(int port) {
        // The port above 65535 would be cast to 0, which asks the system for any free port.
        if (!std::in_range<std::uint16_t>(port))
            return std::nullopt;
        try {
            return tcp::acceptor(context, {asio::ip::make_address(kLoopback), static_cast<std::uint16_t>(port)});
        } catch (const asio::system_error&) {
            return std::nullopt;
        }
    }

    void Accept(tcp::acceptor& acceptor, const Room& room, PeerEvents& events) {
        acceptor.async_accept([this, &acceptor, &room, &events](asio::error_code error, tcp::socket socket) {
            if (!error)
                std::make_shared<Connection>(std::move(socket), room, events)->Read();
            // Accepts again after an error too, or the port would go silent.
            Accept(acceptor, room, events);
        });
    }

    void Tick(std::chrono::milliseconds period) {
        timer.expires_after(period);
        timer.async_wait([this, period](asio::error_code) {
            // The next wait starts after the tick has returned, so ticks do not overlap and a slow
            // one delays those after it.
            tick();
            Tick(period);
        });
    }

    asio::io_context context;
    // A list, because pending accepts hold references to its elements, which a growing vector
    // would move.
    std::list<tcp::acceptor> acceptors;
    asio::steady_timer timer{context};
    std::function<void()> tick;
    std::thread thread;
};

Network::Network() : m_loop(std::make_unique<Loop>()) {}

Network::~Network() {
    m_loop->context.stop();
    if (m_loop->thread.joinable())
        m_loop->thread.join();
}

int Network::Listen(int port, const Room& room, PeerEvents& events, PeerEvents& sideEvents) {
    constexpr int kTriesForAFreePair = 200;
    // For port 0 the system picks the first port, and the one above may be taken, hence the
    // retries. A failed try closes its port again.
    for (int tries = port == 0 ? kTriesForAFreePair : 1; tries > 0; --tries) {
        std::optional<tcp::acceptor> main = m_loop->Open(port);
        const int chosen = main ? main->local_endpoint().port() : 0;
        if (std::optional<tcp::acceptor> side = main ? m_loop->Open(chosen + 1) : std::nullopt) {
            m_loop->Accept(m_loop->acceptors.emplace_back(std::move(*main)), room, events);
            m_loop->Accept(m_loop->acceptors.emplace_back(std::move(*side)), room, sideEvents);
            return chosen;
        }
    }
    throw std::runtime_error("Cannot listen on port " + std::to_string(port) + " and the one above it.");
}

void Network::Start(std::chrono::milliseconds tickPeriod, std::function<void()> tick) {
    m_loop->tick = std::move(tick);
    // Comes before the thread starts, because run returns at once if nothing is pending.
    m_loop->Tick(tickPeriod);
    m_loop->thread = std::thread([this] { m_loop->context.run(); });
}

// An exception from `work` is rethrown here. Calling this on the network's own thread would wait
// forever.
void Network::Call(const std::function<void()>& work) {
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    asio::post(m_loop->context, [task = std::move(task)]() mutable { task(); });
    done.get();
}

} // namespace billiards::server
