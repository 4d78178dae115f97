#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/wire/Bytes.h"

#include <vector>

namespace billiards {

/// What commands and mediators have in common. A receiver is a component or another engine::Object; it is held by
/// a weak handle, and passed over once it is destroyed.
class IGameLogicReceiver {
public:
    virtual ~IGameLogicReceiver() = default;
    /// One whole message, head and body, from the transport of that key. Copy the bytes to keep them.
    virtual void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) = 0;
    /// A bus message or a transport's status event.
    virtual void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) = 0;
    virtual void UpdateFiftyMs() = 0;
};

/// The game's logic: it gets every message, event and tick before any mediator does.
class IGameLogicCommand : public IGameLogicReceiver {};

/// The game's views.
class IGameLogicMediator : public IGameLogicReceiver {};

using CommandList = std::vector<Handle<IGameLogicCommand>>;
using MediatorList = std::vector<Handle<IGameLogicMediator>>;

} // namespace billiards
