#pragma once

#include "foundation/wire/Bytes.h"

namespace billiards {

/// The server's activity messages, which commands and mediators alike hand to these hooks.
class ActivityHooks {
public:
    virtual ~ActivityHooks() = default;

    virtual void CallBackHandleActiveMoney(int /*iType*/, int /*iActivityNum*/) {}
    /// A whole ActGameBaseTaskInfoMsgDef that has something to show.
    virtual void CallBackHandleActGameBaseTaskInfo(ByteView /*pMsg*/) {}
    virtual void CallBackHandleActGameBaseTaskTips(int /*iState*/, const std::string& /*szGameClientTips*/) {}

protected:
    /// False for a message of any other type.
    bool HandleActivityMsg(int iMsgType, ByteView pMsg);
};

} // namespace billiards
