#include "tests/foundation/Loopback.h"

#include "engine/core/Clock.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace billiards {
namespace {

// Limits each single wait, not a whole call: Receive starts anew with every piece that arrives.
constexpr int kPatienceMs = 30'000;

// Also true for an error or a hang-up, which poll reports unasked; the next call on the socket
// then shows it. A time-out and a failed poll both give false.
bool Polls(int socket, short event, int milliseconds) {
    pollfd entry{socket, event, 0};
    return poll(&entry, 1, milliseconds) > 0;
}

void AwaitInput(int socket) {
    if (!Polls(socket, POLLIN, kPatienceMs))
        throw std::runtime_error("The client stayed silent.");
}

sockaddr_in LoopbackAddress(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

Peer NewSocket() {
    return Peer(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

} // namespace

// The condition runs at least once and again in every round, so callers may let it do work such as
// stepping a world.
void WaitUntil(const std::function<bool()>& condition) {
    for (const engine::Stopwatch waited; !condition(); std::this_thread::yield()) {
        if (waited.Seconds() * 1000 > kPatienceMs)
            throw std::runtime_error("What the test waits for did not happen.");
    }
}

bool Peer::Send(ByteView bytes) const {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the whole
    // test program. A partial write counts as failure too.
    return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

Bytes Peer::Receive(std::size_t count) const {
    Bytes bytes(count);
    std::size_t filled = 0;
    while (filled < count) {
        AwaitInput(m_socket);
        // May give less than asked for, hence the loop. Zero means the client closed, a negative
        // value that the connection failed; both end it with what came so far.
        const ssize_t received = recv(m_socket, bytes.data() + filled, count - filled, 0);
        if (received <= 0)
            break;
        filled += received;
    }
    bytes.resize(filled);
    return bytes;
}

std::string Peer::ReceiveHttpHead() const {
    std::string head;
    // Reads single bytes, so that nothing after the empty line is taken from the socket. An empty
    // piece means the client has closed, and the head is then incomplete.
    for (Bytes next; !head.ends_with("\r\n\r\n") && !(next = Receive(1)).empty();)
        head += AsText(next);
    return head;
}

bool Peer::ClientHasClosed() const {
    // POLLRDHUP shows the close even while unread bytes are waiting, and takes none of them.
    return Polls(m_socket, POLLRDHUP, 0);
}

void Peer::Close() {
    // Leaves -1 behind, so closing twice or destroying a moved-from Peer does nothing.
    if (m_socket >= 0)
        close(std::exchange(m_socket, -1));
}

LoopbackPort::LoopbackPort(Mode mode) : m_listener(NewSocket()) {
    // Port 0 lets the system choose; getsockname then tells which one it took.
    sockaddr_in address = LoopbackAddress(0);
    socklen_t size = sizeof address;
    if (bind(m_listener.Descriptor(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(m_listener.Descriptor(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("There is no free port.");
    m_number = ntohs(address.sin_port);

    // A port that is bound but not listening refuses connections and still cannot be given to
    // anyone else.
    if (mode != Mode::Refuses)
        listen(m_listener.Descriptor(), mode == Mode::Accepts ? SOMAXCONN : 0);
    // The system ignores connection attempts while the queue of unaccepted ones is full.
    if (mode == Mode::NeverAnswers)
        m_queueFiller.emplace(Dial(m_number).value());
}

std::string LoopbackPort::Address() const {
    return "127.0.0.1:" + std::to_string(m_number);
}

Peer LoopbackPort::Accept() const {
    AwaitInput(m_listener.Descriptor());
    Peer peer(accept4(m_listener.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC));
    const int on = 1;
    // Sends small pieces at once instead of gathering them.
    setsockopt(peer.Descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return peer;
}

std::optional<Peer> LoopbackPort::TryAccept() const {
    // Accept finds a client already waiting here, so its own wait ends at once.
    return Polls(m_listener.Descriptor(), POLLIN, 0) ? std::optional(Accept()) : std::nullopt;
}

std::optional<Peer> LoopbackPort::Dial(std::uint16_t port) {
    Peer peer = NewSocket();
    const sockaddr_in address = LoopbackAddress(port);
    if (connect(peer.Descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return std::nullopt;
    return peer;
}

} // namespace billiards
