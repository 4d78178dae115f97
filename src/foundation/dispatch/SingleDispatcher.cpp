#include "foundation/dispatch/SingleDispatcher.h"

namespace billiards {

SingleDispatcher::SingleDispatcher(Handle<IVirtualServer> virtualServer) : m_virtualServer(std::move(virtualServer)) {
    m_virtualServer->RegisterQueueData(m_queMsg, m_queNoLockMsg, m_queSocketExp);
}

bool SingleDispatcher::Connect(const std::string& strHost, std::uint32_t iPort) {
    Raise(SocketStatus::kLinkSuccess, strHost + ":" + std::to_string(iPort));
    return true;
}

bool SingleDispatcher::Connect(const std::string& strUrl, const std::string&) {
    Raise(SocketStatus::kLinkSuccess, strUrl);
    return true;
}

int SingleDispatcher::SendMsg(Bytes data, int iType) {
    if (!m_virtualServer)
        return 0;
    m_virtualServer->HandleNetMsg(iType, data);
    return static_cast<int>(data.size());
}

int SingleDispatcher::SendMsg(const RecordList& objs, int iType) {
    if (objs.empty())
        throw std::invalid_argument("a message needs a first record");
    return SendMsg(JoinRecords(objs), iType);
}

} // namespace billiards
