/*
 * Lets a connection stay open only while each message on it is a keep-alive or a login that the
 * wallet accepts; nothing is sent back.
 */
#include "standins/server/net/SidePort.h"

#include "foundation/wire/FactoryMessage.h"
#include "standins/server/Wallet.h"

namespace billiards::server {

void SidePort::OnMessage(Peer& peer, const Room& /*room*/, int type, ByteView message) {
    const bool isWelcome =
        type == FactoryMessage::KEEP_ALIVE_MSG || (type == FactoryMessage::AUTHEN_REQ_MSG && IsGoodLogin(message));
    if (!isWelcome)
        peer.Close();
}

bool SidePort::IsGoodLogin(ByteView message) const {
    try {
        const auto request = XConvert::ToObject<AuthenReqDef>(message);
        return m_wallet.Authenticate(request.UserID, request.UserToken) != nullptr;
    } catch (const WireError&) {
        // A login too short to read counts as a bad one.
        return false;
    }
}

} // namespace billiards::server
