#pragma once

#include "samples/common/StubServer.h"

namespace billiards::samples {

/// Stands in for the lobby service in the sample lobby: it knows no proxies, and no other request.
class LobbyLogic final : public StubServer {
public:
    void HandleNetMsg(int iMsgType, ByteView pMsg) override;
};

} // namespace billiards::samples
