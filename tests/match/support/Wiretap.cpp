/*
 * Relays messages between a client and a server, one connection at a time, whenever Pump is
 * called. Carry must run before the check for an end, as HasEnded is settled by Receive, so the
 * last messages still get through.
 */
#include "tests/match/support/Wiretap.h"

namespace billiards {

void Wiretap::Pump() {
    if (m_line)
        Carry(*m_line);
    if (m_line && (m_line->client.HasEnded() || m_line->server.HasEnded()))
        Cut();
    if (std::optional<Peer> client = m_listener ? m_listener->TryAccept() : std::nullopt) {
        ++connections;
        if (!m_hangsUp)
            m_line.emplace(Line{MessageLink(std::move(*client)), MessageLink::Dial(serverPort)});
    }
}

void Wiretap::Carry(Line& line) {
    while (const std::optional<Bytes> message = line.client.Receive()) {
        fromClient.Add(*message);
        if (!line.isSilent)
            line.server.Send(*message);
    }
    while (std::optional<Bytes> message = line.server.Receive()) {
        if (tamper)
            tamper(MessageLog::TypeOf(*message), *message);
        // The log for the client holds what is really passed on, after tampering.
        if (line.isSilent || message->empty())
            continue;
        toClient.Add(*message);
        line.client.Send(*message);
    }
}

} // namespace billiards
