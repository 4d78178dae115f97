#include "foundation/net/CAsyncTcpClient.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <mutex>
#include <optional>

namespace billiards {

using asio::ip::tcp;

struct CAsyncTcpClient::Socket {
    asio::io_context io;
    tcp::resolver resolver{io};
    tcp::socket socket{io};

    /// Keeps Shutdown away from the socket for as long as Connect opens and closes it.
    std::mutex stateMutex;
    bool connected = false;
    bool shutDown = false;
};

CAsyncTcpClient::CAsyncTcpClient() : m_socket(std::make_unique<Socket>()) {}

CAsyncTcpClient::~CAsyncTcpClient() = default;

void CAsyncTcpClient::Connect(const HostAddress& address, std::uint16_t port, std::chrono::milliseconds timeout) {
    // The handlers can only run inside run_for, so one that is left over never touches this frame.
    std::optional<std::error_code> outcome;
    const auto onConnected = [&](std::error_code error, const tcp::endpoint&) { outcome = error; };
    const auto onResolved = [&](std::error_code error, const tcp::resolver::results_type& endpoints) {
        if (error)
            outcome = error;
        else
            asio::async_connect(m_socket->socket, endpoints, onConnected);
    };
    m_socket->resolver.async_resolve(address.ipv6 ? tcp::v6() : tcp::v4(), address.host, std::to_string(port),
                                     tcp::resolver::numeric_service, onResolved);
    m_socket->io.run_for(timeout);

    const std::lock_guard lock(m_socket->stateMutex);
    if (m_socket->shutDown)
        throw std::system_error(asio::error::operation_aborted);
    if (!outcome)
        throw std::runtime_error("Connection TimeOut");
    if (*outcome)
        throw std::system_error(*outcome);
    m_socket->connected = true;
}

void CAsyncTcpClient::Send(ByteView bytes) {
    asio::write(m_socket->socket, asio::buffer(bytes.data(), bytes.size()));
}

ByteView CAsyncTcpClient::Receive(std::span<std::uint8_t> buffer) {
    std::error_code error;
    const std::size_t count = m_socket->socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    if (error && error != asio::error::eof)
        throw std::system_error(error);
    return buffer.first(count);
}

void CAsyncTcpClient::Shutdown() {
    const std::lock_guard lock(m_socket->stateMutex);
    m_socket->shutDown = true;
    m_socket->io.stop();
    // Not a close: the descriptor must stay ours while another thread may still be blocked on it.
    std::error_code ignored;
    if (m_socket->connected)
        m_socket->socket.shutdown(tcp::socket::shutdown_both, ignored);
}

} // namespace billiards
