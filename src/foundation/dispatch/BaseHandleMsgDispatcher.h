#pragma once

#include "foundation/dispatch/Receivers.h"

namespace billiards {

/// Hands a message to all receivers of one dispatch.
class IHandleMsgDispatcher {
public:
    virtual ~IHandleMsgDispatcher() = default;
    virtual void HandleMsgDispatcher(int iMsgType, ByteView pMsg) = 0;
    virtual void HandleInteralMsgDispatcher(const std::string& sMsg, const MsgContent& content) = 0;
    virtual const std::string& GetKey() const = 0;
};

/// Calls the commands, then the mediators, each in list order. A receiver that throws ends the delivery.
class BaseHandleMsgDispatcher final : public IHandleMsgDispatcher {
public:
    BaseHandleMsgDispatcher(const MediatorList& lisGameLogicMediators, const CommandList& lisGameLogicCommands,
                            std::string dispatcherKey);

    void HandleMsgDispatcher(int iMsgType, ByteView pMsg) override;
    void HandleInteralMsgDispatcher(const std::string& sMsg, const MsgContent& content) override;
    const std::string& GetKey() const override { return m_dispatcherKey; }

private:
    std::string m_dispatcherKey;
    std::vector<Handle<IGameLogicReceiver>> m_receivers;
};

} // namespace billiards
