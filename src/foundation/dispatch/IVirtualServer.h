#pragma once

#include "foundation/dispatch/IDispatcher.h"
#include "foundation/dispatch/SyncQueue.h"

#include <memory>

namespace billiards {

using MsgQueue = std::shared_ptr<SyncQueue<Decompression>>;
using StatusQueue = std::shared_ptr<SyncQueue<SocketStatusInfo>>;

/// The in-process server of single mode. It answers by enqueueing on the queues that it was given.
class IVirtualServer {
public:
    virtual ~IVirtualServer() = default;
    /// One message from the client, inside the sender's call. Its head is not patched: the type is only `iMsgType`.
    virtual void HandleNetMsg(int iMsgType, ByteView pMsg) = 0;
    /// Called once: the queues of ordinary messages, of messages exempt from holding, and of status events.
    virtual void RegisterQueueData(MsgQueue queMsg, MsgQueue queNoLockMsg, StatusQueue queSocketExp) = 0;
};

} // namespace billiards
