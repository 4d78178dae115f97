#pragma once

#include "foundation/wire/DataPackDefault.h"
#include "standins/server/net/Peer.h"

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

namespace billiards::server {

/// One framed TCP connection, kept alive by its own pending reads and writes.
class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::ip::tcp::socket socket, const Room& room, PeerEvents& events);

    void Read();
    void Send(ByteView message) override;
    void Close() override;
    void Dismiss() override;

private:
    void Deliver(ByteView received);
    void Write();

    asio::ip::tcp::socket m_socket;
    const Room& m_room;
    PeerEvents& m_events;
    DataPackDefault m_frames;
    std::array<std::uint8_t, 4096> m_received{};
    Bytes m_writing;
    Bytes m_waiting;
    bool m_closed = false;
    /// Set while a dismissed client may still hang up first.
    std::unique_ptr<asio::steady_timer> m_grace;
};

} // namespace billiards::server
