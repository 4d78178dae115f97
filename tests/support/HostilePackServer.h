#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace billiards {

/// An HTTP server on a loopback port that answers every request for a pack badly, in one of three manners.
class HostilePackServer {
public:
    enum class Manner {
        /// Reads the request and sends nothing.
        Silent,
        /// Promises a pack and sends one byte of it after each pause.
        Trickles,
        /// Sends a body without a length, as fast as the client takes it, until the client hangs up.
        Endless,
    };

    explicit HostilePackServer(Manner manner, std::chrono::milliseconds tricklePause = std::chrono::seconds(5))
        : m_manner(manner), m_tricklePause(tricklePause) {
        if (pipe2(m_stop.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("Cannot make a pipe");
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_listener, 16) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("Cannot listen on loopback");
        m_port = ntohs(address.sin_port);
        m_acceptor = std::jthread([this] { AcceptAll(); });
    }
    HostilePackServer(const HostilePackServer&) = delete;
    HostilePackServer& operator=(const HostilePackServer&) = delete;
    ~HostilePackServer() {
        (void)!write(m_stop[1], "x", 1);
        m_acceptor.join();
        m_connections.clear();
        for (const int descriptor : {m_listener, m_stop[0], m_stop[1]})
            close(descriptor);
    }

    /// Without a final slash.
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", m_port); }
    int Requests() const { return m_requests; }
    /// Of the body, on any one connection.
    std::size_t MostBytesSent() const { return m_mostBytesSent; }

private:
    static constexpr std::size_t kEndlessSliceBytes = 1 << 16;
    static constexpr int kPromisedBytes = 100'000;

    /// Until the socket is ready for the event; false when the server stops first.
    bool Await(int socket, short event) const {
        std::array<pollfd, 2> entries{{{socket, event, 0}, {m_stop[0], POLLIN, 0}}};
        return poll(entries.data(), entries.size(), -1) > 0 && entries[1].revents == 0;
    }
    /// False when the server stops or the client hangs up meanwhile: after its request it has nothing more to say.
    bool Pause(int client, std::chrono::milliseconds limit) const {
        std::array<pollfd, 2> entries{{{client, POLLIN, 0}, {m_stop[0], POLLIN, 0}}};
        return poll(entries.data(), entries.size(), static_cast<int>(limit.count())) == 0;
    }

    void AcceptAll() {
        while (Await(m_listener, POLLIN)) {
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            const std::scoped_lock lock(m_lock);
            m_connections.emplace_back([this, client] {
                Serve(client);
                close(client);
            });
        }
    }

    void Serve(int client) {
        std::string head;
        while (head.find("\r\n\r\n") == std::string::npos) {
            std::array<char, 1024> part{};
            if (!Await(client, POLLIN))
                return;
            const ssize_t received = recv(client, part.data(), part.size(), 0);
            if (received <= 0)
                return;
            head.append(part.data(), static_cast<std::size_t>(received));
        }
        ++m_requests;
        switch (m_manner) {
        case Manner::Silent: Pause(client, std::chrono::milliseconds(-1)); break;
        case Manner::Trickles: Trickle(client); break;
        case Manner::Endless: SendForever(client); break;
        }
    }

    void Trickle(int client) const {
        const std::string head = fmt::format(
            "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: {}\r\n\r\n", kPromisedBytes);
        if (!Send(client, head.data(), head.size()))
            return;
        for (int sent = 0; sent < kPromisedBytes; ++sent) {
            if (!Pause(client, m_tricklePause) || !Send(client, "", 1))
                return;
        }
    }

    void SendForever(int client) {
        constexpr std::string_view kHead = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n";
        if (!Send(client, kHead.data(), kHead.size()))
            return;
        const std::string slice(kEndlessSliceBytes, '\0');
        std::size_t sent = 0;
        while (Await(client, POLLOUT) && Send(client, slice.data(), slice.size())) {
            sent += slice.size();
            // Other connections may be sending too.
            for (std::size_t most = m_mostBytesSent; sent > most;)
                if (m_mostBytesSent.compare_exchange_weak(most, sent))
                    break;
        }
    }

    static bool Send(int client, const char* data, std::size_t size) {
        return send(client, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
    }

    const Manner m_manner;
    const std::chrono::milliseconds m_tricklePause;
    std::array<int, 2> m_stop{-1, -1};
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<int> m_requests = 0;
    std::atomic<std::size_t> m_mostBytesSent = 0;
    std::mutex m_lock;
    std::list<std::jthread> m_connections;
    // Last, so that it is joined before the rest goes.
    std::jthread m_acceptor;
};

} // namespace billiards
