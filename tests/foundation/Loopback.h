#pragma once

#include "foundation/wire/Bytes.h"

#include <functional>
#include <optional>
#include <utility>

// The far ends of real connections, driven by the test's own thread. Whatever waits throws when its patience ends.

namespace billiards {

/// Yields to the other threads until the condition holds.
void WaitUntil(const std::function<bool()>& condition);

/// One accepted connection; destroying it closes it.
class Peer {
public:
    explicit Peer(int socket) : m_socket(socket) {}
    Peer(Peer&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}
    ~Peer() { Close(); }

    /// False once the client has gone.
    bool Send(ByteView bytes) const;
    bool Send(std::string_view text) const { return Send(AsBytes(text)); }
    /// Fewer bytes only when the client closes first.
    Bytes Receive(std::size_t count) const;
    /// Everything up to and including the empty line.
    std::string ReceiveHttpHead() const;
    bool ClientHasClosed() const;
    void Close();
    int Descriptor() const { return m_socket; }

private:
    int m_socket;
};

/// A free port on 127.0.0.1, held for as long as this lives.
class LoopbackPort {
public:
    enum class Mode { Accepts, Refuses, NeverAnswers };

    explicit LoopbackPort(Mode mode = Mode::Accepts);

    std::uint16_t Number() const { return m_number; }
    /// "127.0.0.1:" and the number.
    std::string Address() const;
    Peer Accept() const;
    /// None unless a client is waiting.
    std::optional<Peer> TryAccept() const;

    /// A connection to that port, or none when it is refused.
    static std::optional<Peer> Dial(std::uint16_t port);

private:
    Peer m_listener;
    std::uint16_t m_number = 0;
    std::optional<Peer> m_queueFiller;
};

} // namespace billiards
