#pragma once

#include "standins/server/net/Peer.h"

namespace billiards::server {

class Wallet;

/// The port above each room's, for a client's second connection. It has nothing to say: it takes a good login and
/// keep-alives, and closes on anything else.
class SidePort final : public PeerEvents {
public:
    explicit SidePort(const Wallet& wallet) : m_wallet(wallet) {}

    void OnMessage(Peer& peer, const Room& room, int type, ByteView message) override;
    void OnClosed(Peer& /*peer*/) override {}

private:
    bool IsGoodLogin(ByteView message) const;

    const Wallet& m_wallet;
};

} // namespace billiards::server
