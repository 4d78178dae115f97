#include "foundation/dispatch/BaseHandleMsgDispatcher.h"

namespace billiards {

BaseHandleMsgDispatcher::BaseHandleMsgDispatcher(const MediatorList& lisGameLogicMediators,
                                                 const CommandList& lisGameLogicCommands, std::string dispatcherKey)
    : m_dispatcherKey(std::move(dispatcherKey)), m_receivers(lisGameLogicCommands.begin(), lisGameLogicCommands.end()) {
    m_receivers.insert(m_receivers.end(), lisGameLogicMediators.begin(), lisGameLogicMediators.end());
}

void BaseHandleMsgDispatcher::HandleMsgDispatcher(int iMsgType, ByteView pMsg) {
    for (const auto& receiver : m_receivers) {
        if (receiver)
            receiver->HandleNetMsg(iMsgType, pMsg, m_dispatcherKey);
    }
}

void BaseHandleMsgDispatcher::HandleInteralMsgDispatcher(const std::string& sMsg, const MsgContent& content) {
    for (const auto& receiver : m_receivers) {
        if (receiver)
            receiver->HandleInsideMsg(sMsg, content);
    }
}

} // namespace billiards
