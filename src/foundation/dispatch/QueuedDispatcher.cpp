#include "foundation/dispatch/QueuedDispatcher.h"

namespace billiards {

void QueuedDispatcher::CleanAllMsg() {
    m_queMsg->Clear();
    m_queNoLockMsg->Clear();
    m_queSocketExp->Clear();
}

std::optional<Decompression> QueuedDispatcher::GetMsg() {
    if (auto exempt = m_queNoLockMsg->Dequeue())
        return exempt;
    return m_isLock ? std::nullopt : m_queMsg->Dequeue();
}

std::optional<SocketStatusInfo> QueuedDispatcher::GetSocketStatus() {
    return m_queSocketExp->Dequeue();
}

void QueuedDispatcher::AddNoLockMsgType(int iMsgType) {
    const std::lock_guard lock(m_noLockTypesMutex);
    m_lisNoLockMsgType.insert(iMsgType);
}

bool QueuedDispatcher::IsNoLockMsg(int iMsgType) const {
    const std::lock_guard lock(m_noLockTypesMutex);
    return m_lisNoLockMsgType.contains(iMsgType);
}

void QueuedDispatcher::Raise(const char* key, MsgContent content) {
    m_queSocketExp->Enqueue({key, std::move(content)});
}

} // namespace billiards
