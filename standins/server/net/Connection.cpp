/*
 * Carries framed messages over one TCP socket by chains of asynchronous reads and writes. Each
 * pending operation holds a shared pointer to the connection, which therefore lives until the last
 * one ends. There are no locks, so all calls must come from the thread that runs the socket's
 * handlers.
 */
#include "standins/server/net/Connection.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

namespace billiards::server {
namespace {

/// A client that lets this much pile up has stopped reading.
constexpr std::size_t kMaxWaitingBytes = 1024 * 1024;
constexpr std::chrono::seconds kHangUpGrace{1};

} // namespace

// Read cannot be called here, as shared_from_this works only once a shared pointer owns the
// object.
Connection::Connection(asio::ip::tcp::socket socket, const Room& room, PeerEvents& events)
    : m_socket(std::move(socket)), m_room(room), m_events(events) {
    asio::error_code ignored;
    m_socket.set_option(asio::ip::tcp::no_delay(true), ignored);
}

// Reading goes on after a close, until the client hangs up: closing on unread input would reset the connection, and
// the client could lose the message that says why it was refused.
void Connection::Read() {
    m_socket.async_read_some(asio::buffer(m_received),
                             [self = shared_from_this()](asio::error_code error, std::size_t count) {
                                 if (error)
                                     return self->Close();
                                 if (!self->m_closed)
                                     self->Deliver(ByteView(self->m_received).first(count));
                                 self->Read();
                             });
}

void Connection::Deliver(ByteView received) {
    // A negative result means broken framing. Messages completed before that are still delivered,
    // and then the connection closes.
    const bool isFramed = m_frames.PushData(received) >= 0;
    try {
        for (auto message = m_frames.GetData(); message && !m_closed; message = m_frames.GetData())
            m_events.OnMessage(*this, m_room, LogicDataPack().UnPack(*message), *message);
    } catch (const WireError&) {
        Close();
    }
    if (!isFramed)
        Close();
}

void Connection::Send(ByteView message) {
    if (m_closed)
        return;
    // Checked before the new frame is added, so one message may exceed the limit.
    if (m_waiting.size() > kMaxWaitingBytes)
        return Close();
    const Bytes frame = m_frames.Pack(message, false);
    m_waiting.insert(m_waiting.end(), frame.begin(), frame.end());
    Write();
}

void Connection::Close() {
    // A second call does nothing, which keeps OnClosed to one call. It is posted so that the
    // caller is not called back in the middle of its work.
    if (std::exchange(m_closed, true))
        return;
    asio::post(m_socket.get_executor(), [self = shared_from_this()] { self->m_events.OnClosed(*self); });
    Write();
}

void Connection::Dismiss() {
    if (m_closed)
        return;
    // Must be set before Close, whose Write would otherwise shut down the sending side as soon as
    // nothing is left to send.
    m_grace = std::make_unique<asio::steady_timer>(m_socket.get_executor(), kHangUpGrace);
    m_grace->async_wait([self = shared_from_this()](asio::error_code) {
        self->m_grace.reset();
        self->Write();
    });
    Close();
}

void Connection::Write() {
    if (!m_writing.empty())
        return;
    if (m_waiting.empty()) {
        asio::error_code ignored;
        if (m_closed && !m_grace)
            m_socket.shutdown(asio::socket_base::shutdown_send, ignored);
        return;
    }
    // The buffer being sent must not change, so new frames gather in the other one until this
    // write ends.
    m_writing.swap(m_waiting);
    asio::async_write(m_socket, asio::buffer(m_writing),
                      [self = shared_from_this()](asio::error_code error, std::size_t) {
                          self->m_writing.clear();
                          error ? self->Close() : self->Write();
                      });
}

} // namespace billiards::server
