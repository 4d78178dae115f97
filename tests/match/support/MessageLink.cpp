/*
 * Moves framed messages over a TCP socket without waiting for input. Receive hands out a whole
 * message from the frame buffer first and reads the socket just when it holds none, so one read
 * can serve several calls.
 */
#include "tests/match/support/MessageLink.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

namespace billiards {
namespace {

// TCP_QUICKACK does not last on Linux, so Receive sets it again after each read.
void SwitchOn(const Peer& peer, int tcpOption) {
    const int on = 1;
    setsockopt(peer.Descriptor(), IPPROTO_TCP, tcpOption, &on, sizeof on);
}

} // namespace

MessageLink::MessageLink(Peer peer) : m_peer(std::move(peer)) {
    SwitchOn(m_peer, TCP_NODELAY);
}

MessageLink MessageLink::Dial(int port) {
    return MessageLink(LoopbackPort::Dial(static_cast<std::uint16_t>(port)).value());
}

std::optional<Bytes> MessageLink::Receive() {
    std::array<std::uint8_t, 4096> buffer;
    for (;;) {
        if (std::optional<Bytes> message = m_frames.GetData())
            return message;
        const ssize_t count = recv(m_peer.Descriptor(), buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count <= 0) {
            // Zero bytes mean that the other end closed; EAGAIN and EINTR just mean nothing for
            // now, so the link lives on.
            m_hasEnded = count == 0 || (errno != EAGAIN && errno != EINTR);
            return std::nullopt;
        }
        // The client holds a message back until its last is acknowledged, and 40 ms are most of a game second here.
        SwitchOn(m_peer, TCP_QUICKACK);
        if (m_frames.PushData(ByteView(buffer).first(count)) < 0)
            throw std::runtime_error(m_frames.GetError());
    }
}

const Bytes& MessageLog::Last(int type) const {
    if (Count(type) == 0)
        throw std::runtime_error(fmt::format("There was no message {:#X}", type));
    return m_byType.at(type).back();
}

} // namespace billiards
