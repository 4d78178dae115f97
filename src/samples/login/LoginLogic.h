#pragma once

#include "foundation/wire/LobbyReplies.h"
#include "foundation/wire/XConvert.h"
#include "samples/common/StubServer.h"

namespace billiards::samples {

/// Stands in for the lobby service in the sample login, with fixed successes. A scene uses it as the virtual server
/// of a SINGLE transport.
class LoginLogic final : public StubServer {
public:
    /// Any other type than those of the guest and Facebook chains is logged, and gets no reply.
    void HandleNetMsg(int iMsgType, ByteView pMsg) override;

private:
    /// Reads the request, which throws WireError for a bad one, and answers with the records.
    template <class Request, class... Records>
    void Answer(int iMsgType, ByteView request, const Records&... records) {
        XConvert::ToObject<Request>(request);
        SendMsgToClient(iMsgType, XConvert::ToByte(CommonRes{}, records...));
    }
};

} // namespace billiards::samples
