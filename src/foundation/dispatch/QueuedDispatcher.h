#pragma once

#include "foundation/dispatch/IVirtualServer.h"

#include <set>

namespace billiards {

/// The receiving side that the socket and single-mode transports share: three queues and the hold flag.
class QueuedDispatcher : public IDispatcher {
public:
    void LockMsg() override { m_isLock = true; }
    void UnlockMsg() override { m_isLock = false; }
    void CleanAllMsg() override;
    /// Exempt messages go first, and nothing else goes while the transport is held.
    std::optional<Decompression> GetMsg() override;
    std::optional<SocketStatusInfo> GetSocketStatus() override;
    void AddNoLockMsgType(int iMsgType) override;
    /// Safe on any thread.
    bool IsNoLockMsg(int iMsgType) const;

protected:
    void Raise(const char* key, MsgContent content);

    const MsgQueue m_queMsg = std::make_shared<MsgQueue::element_type>();
    const MsgQueue m_queNoLockMsg = std::make_shared<MsgQueue::element_type>();
    const StatusQueue m_queSocketExp = std::make_shared<StatusQueue::element_type>();

private:
    bool m_isLock = false;
    mutable std::mutex m_noLockTypesMutex;
    std::set<int> m_lisNoLockMsgType;
};

} // namespace billiards
