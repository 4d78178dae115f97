#pragma once

#include "engine/scene/Component.h"
#include "foundation/dispatch/DispatcherInfo.h"
#include "foundation/dispatch/Receivers.h"

namespace billiards {

class IDispatcher;
class IHandleMsgDispatcher;

/// Owns one transport and, every 50 ms, drains it into its receivers and gives each of them a tick.
class SimpleMsgDispatch final : public Component {
public:
    static constexpr float kTickSeconds = 0.05f;

    DispatcherInfo m_dispatcherInfo;

    void Init(DispatcherInfo dispatcherInfo) { m_dispatcherInfo = std::move(dispatcherInfo); }
    /// A receiver that is added after StartAction gets ticks, but no messages or events.
    void AddCommand(Handle<IGameLogicCommand> command);
    void AddCommand(const CommandList& commands);
    void AddMediator(Handle<IGameLogicMediator> mediator);
    void AddMediator(const MediatorList& mediators);

    /// Call it once. Builds and connects the transport, which for a socket blocks, and registers it and its receivers.
    void StartAction(bool bIsDefault);
    /// One tick: all messages, all status events, the commands' ticks, the mediators' ticks. An exception ends it.
    void UpdateFiftyMS();
    void RefreshNetMsg();

private:
    Handle<IDispatcher> ConnectHttp();
    Handle<IDispatcher> ConnectSocket();
    Handle<IDispatcher> ConnectSingle();
    Handle<IDispatcher> OwnAndConnect(std::shared_ptr<IDispatcher> dispatcher);

    CommandList m_lisGameLogicCommand;
    MediatorList m_lisGameLogicMediator;
    std::shared_ptr<IHandleMsgDispatcher> m_handleMsgDispatcher;
    Handle<IDispatcher> m_dispatcher;
    /// Empty for the HTTP transport, which is a component of the same node.
    std::shared_ptr<IDispatcher> m_ownedDispatcher;
};

} // namespace billiards
