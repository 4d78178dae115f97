#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "foundation/dispatch/IVirtualServer.h"

namespace billiards::samples {

/// The base of the in-process servers, which answer a request at once by queueing its reply.
class StubServer : public Component, public IVirtualServer {
public:
    void RegisterQueueData(MsgQueue queMsg, MsgQueue queNoLockMsg, StatusQueue queSocketExp) override {
        m_queMsg = std::move(queMsg);
        m_queNoLockMsg = std::move(queNoLockMsg);
        m_queSocketExp = std::move(queSocketExp);
    }
    /// The client gets it at its transport's next drain.
    void SendMsgToClient(int iMsgType, Bytes pMsg) { m_queMsg->Enqueue({iMsgType, std::move(pMsg)}); }

protected:
    MsgQueue m_queMsg;
    MsgQueue m_queNoLockMsg;
    StatusQueue m_queSocketExp;
};
#include "foundation/Engine.h"

} // namespace billiards::samples
