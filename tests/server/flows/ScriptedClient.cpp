/*
 * Acts as one client of the server, step by step, over a blocking loopback socket. An outgoing
 * message first gets its type and then its frame. Incoming bytes go into m_frames, from which
 * Expect takes one message at a time, so messages that arrive together wait there for later calls.
 * Silence, a wrong type or an early end throws.
 */
#include "tests/server/flows/ScriptedClient.h"

#include "foundation/wire/FactoryMessage.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace billiards::server {

ScriptedClient::ScriptedClient(int port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // After twenty seconds without data recv fails, so a silent server fails the test rather than
    // hanging it.
    const timeval patience{.tv_sec = 20};
    const int yes = 1;
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        HangUp();
        throw std::runtime_error(fmt::format("nothing listens on port {}", port));
    }
}

ScriptedClient::ScriptedClient(ScriptedClient&& other) noexcept {
    *this = std::move(other);
}

// Swaps the frames along with the socket, as they may hold messages already received. The other
// client is left with the old socket and closes it in its destructor.
ScriptedClient& ScriptedClient::operator=(ScriptedClient&& other) noexcept {
    std::swap(m_socket, other.m_socket);
    std::swap(m_frames, other.m_frames);
    return *this;
}

void ScriptedClient::HangUp() {
    if (m_socket >= 0)
        close(std::exchange(m_socket, -1));
}

void ScriptedClient::SendRaw(ByteView bytes) {
    // MSG_NOSIGNAL turns writing to a closed connection into an error; SIGPIPE would end the whole
    // test program.
    if (send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("sending failed");
}

void ScriptedClient::SendMessage(int type, Bytes message) {
    LogicDataPack().Pack(message, type);
    SendRaw(m_frames.Pack(message, false));
}

Bytes ScriptedClient::Receive() {
    Bytes bytes(4096);
    const ssize_t count = recv(m_socket, bytes.data(), bytes.size(), 0);
    if (count < 0)
        throw std::runtime_error("the server stayed silent or reset the connection");
    bytes.resize(count);
    return bytes;
}

// Returns only when the server closes; a connection left open ends in the timeout's exception.
std::string ScriptedClient::ReadToEnd() {
    std::string text;
    for (Bytes bytes = Receive(); !bytes.empty(); bytes = Receive())
        text += AsText(bytes);
    return text;
}

Bytes ScriptedClient::Expect(int type) {
    std::optional<Bytes> message;
    // Looks at the buffered frames before reading, since waiting for new bytes could block while
    // the message is already here.
    while (!(message = m_frames.GetData())) {
        const Bytes bytes = Receive();
        if (bytes.empty() || m_frames.PushData(bytes) < 0)
            throw std::runtime_error(fmt::format("the connection ended before message {:#X}", type));
    }
    if (const int actual = LogicDataPack().UnPack(*message); actual != type)
        throw std::runtime_error(fmt::format("message {:#X} came in place of {:#X}", actual, type));
    return *message;
}

void ScriptedClient::Skip(std::initializer_list<int> types) {
    for (const int type : types)
        Expect(type);
}

// The reply to the test message must be the next one to arrive, so anything the server sent
// earlier makes Expect throw.
void ScriptedClient::ExpectNothing() {
    Send(FactoryMessage::NETWORK_TEST_MSG, NetWorkTestDef{});
    Expect(FactoryMessage::NETWORK_TEST_MSG);
}

void ScriptedClient::ExpectClosed() {
    if (m_frames.GetData() || !Receive().empty())
        throw std::runtime_error("a message came in place of the connection's end");
}

} // namespace billiards::server
