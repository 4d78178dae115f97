#pragma once

#include "standins/server/net/Peer.h"
#include "tests/match/support/MessageLink.h"

namespace billiards {

/// Stands between the client and its game server: it notes every message, and can forge, swallow or cut.
class Wiretap {
public:
    /// The client is to connect here.
    int Port() const { return m_listener->Number(); }
    /// Passes on what has arrived.
    void Pump();

    /// As if the server had sent it.
    void Forge(ByteView message) const { m_line.value().client.Send(message); }
    template <class... Records>
    void Forge(int type, const Records&... records) const {
        Forge(server::Compose(type, records...));
    }
    /// Both ends see the connection close.
    void Cut() { m_line.reset(); }
    /// The connection stays open but carries nothing more. A new one works.
    void FallSilent() { m_line.value().isSilent = true; }
    /// New connections are refused from now on.
    void StopListening() { m_listener.reset(); }
    /// New connections are accepted and closed at once from now on.
    void HangUpOnNewConnections() { m_hangsUp = true; }
    bool IsConnected() const { return m_line.has_value(); }

    int serverPort = 0;
    /// May change a message on its way to the client, or empty it to swallow it.
    std::function<void(int type, Bytes& message)> tamper;

    int connections = 0;
    MessageLog fromClient;
    MessageLog toClient;

private:
    struct Line {
        MessageLink client;
        MessageLink server;
        bool isSilent = false;
    };

    void Carry(Line& line);

    std::optional<LoopbackPort> m_listener{std::in_place};
    std::optional<Line> m_line;
    bool m_hangsUp = false;
};

} // namespace billiards
