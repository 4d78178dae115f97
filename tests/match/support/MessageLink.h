#pragma once

#include "foundation/wire/DataPackDefault.h"
#include "foundation/wire/XConvert.h"
#include "tests/foundation/Loopback.h"

#include <map>

namespace billiards {

/// One end of a connection that carries the game server's frames. It never waits for input.
class MessageLink {
public:
    explicit MessageLink(Peer peer);
    /// Throws when nothing listens there.
    static MessageLink Dial(int port);

    void Send(ByteView message) const { m_peer.Send(m_frames.Pack(message, false)); }
    /// The next whole message that has arrived, if any.
    std::optional<Bytes> Receive();
    /// Known once Receive has given all that came before.
    bool HasEnded() const { return m_hasEnded; }

private:
    Peer m_peer;
    DataPackDefault m_frames;
    bool m_hasEnded = false;
};

/// The messages that went one way, oldest first.
class MessageLog {
public:
    static int TypeOf(Bytes message) { return LogicDataPack().UnPack(message); }

    void Add(const Bytes& message) { m_byType[TypeOf(message)].push_back(message); }
    int Count(int type) const { return m_byType.contains(type) ? static_cast<int>(m_byType.at(type).size()) : 0; }
    /// Throws when there was none.
    const Bytes& Last(int type) const;
    template <class Record>
    Record Last(int type) const {
        return XConvert::ToObject<Record>(Last(type));
    }

private:
    std::map<int, std::vector<Bytes>> m_byType;
};

} // namespace billiards
