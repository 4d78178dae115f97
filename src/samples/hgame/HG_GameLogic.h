#pragma once

#include "samples/common/StubServer.h"

namespace billiards::samples {

/// The landscape sample's in-process server: it accepts every authentication, and knows no other request.
class HG_GameLogic final : public StubServer {
public:
    void HandleNetMsg(int iMsgType, ByteView pMsg) override;

private:
    void HandleAuthenReq(ByteView pMsg);
};

} // namespace billiards::samples
