#pragma once

#include "foundation/net/AddressHook.h"
#include "foundation/wire/Bytes.h"

#include <chrono>
#include <memory>

namespace billiards {

/// One TCP connection with blocking operations, which throw std::runtime_error when they fail.
/// One thread may send while another receives, and any thread may shut it down.
class CAsyncTcpClient {
public:
    CAsyncTcpClient();
    ~CAsyncTcpClient();

    /// Call it once. The time-out is the machine's own time, since the caller may be the thread that moves the clock.
    void Connect(const HostAddress& address, std::uint16_t port, std::chrono::milliseconds timeout);
    void Send(ByteView bytes);
    /// The part of the buffer that was filled; empty once either side has closed the connection.
    ByteView Receive(std::span<std::uint8_t> buffer);
    /// Ends the connection for good and wakes whoever is blocked on it.
    void Shutdown();

private:
    struct Socket;
    std::unique_ptr<Socket> m_socket;
};

} // namespace billiards
