#pragma once

#include "foundation/wire/Packers.h"
#include "foundation/wire/XConvert.h"

namespace billiards::server {

struct Room;

/// A whole message: the records one after another, with version and type filled into the head of the first.
template <class... Records>
Bytes Compose(int type, const Records&... records) {
    Bytes message = XConvert::ToByte(records...);
    LogicDataPack().Pack(message, type);
    return message;
}

/// A client's connection. No call blocks or calls back into the caller.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void Send(ByteView message) = 0;
    /// Delivers what has been sent and then closes; nothing more is received.
    virtual void Close() = 0;
    /// The same, but leaves the client a moment to hang up first. Otherwise it would report a broken connection, in
    /// place of the reason that it has just been sent.
    virtual void Dismiss() = 0;
};

class PeerEvents {
public:
    virtual ~PeerEvents() = default;
    virtual void OnMessage(Peer& peer, const Room& room, int type, ByteView message) = 0;
    /// Comes once for every connection, whoever closed it; the peer must not be used afterwards.
    virtual void OnClosed(Peer& peer) = 0;
};

} // namespace billiards::server
