#include "standins/server/net/Network.h"

#include "standins/server/ServerSettings.h"
#include "standins/server/net/Connection.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <future>
#include <list>
#include <thread>

namespace billiards::server {

using asio::ip::tcp;

struct Network::Loop {
    void Accept(tcp::acceptor& acceptor, const Room& room, PeerEvents& events) {
        acceptor.async_accept([this, &acceptor, &room, &events](asio::error_code error, tcp::socket socket) {
            if (!error)
                std::make_shared<Connection>(std::move(socket), room, events)->Read();
            Accept(acceptor, room, events);
        });
    }

    void Tick(std::chrono::milliseconds period) {
        timer.expires_after(period);
        timer.async_wait([this, period](asio::error_code) {
            tick();
            Tick(period);
        });
    }

    asio::io_context context;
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

int Network::Listen(int port, const Room& room, PeerEvents& events) {
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(kLoopback), static_cast<std::uint16_t>(port));
        tcp::acceptor& acceptor = m_loop->acceptors.emplace_back(m_loop->context, endpoint);
        m_loop->Accept(acceptor, room, events);
        return acceptor.local_endpoint().port();
    } catch (const asio::system_error&) {
        throw std::runtime_error("Cannot listen on port " + std::to_string(port) + ".");
    }
}

void Network::Start(std::chrono::milliseconds tickPeriod, std::function<void()> tick) {
    m_loop->tick = std::move(tick);
    m_loop->Tick(tickPeriod);
    m_loop->thread = std::thread([this] { m_loop->context.run(); });
}

void Network::Call(const std::function<void()>& work) {
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    asio::post(m_loop->context, [task = std::move(task)]() mutable { task(); });
    done.get();
}

} // namespace billiards::server
