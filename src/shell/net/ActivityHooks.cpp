/*
 * Turns the server's activity messages into calls of the matching hook and tells the caller
 * whether the type was one of its own, so that the caller's default case can deal with the rest.
 * Each record is parsed here, and the hooks do nothing until a derived class overrides them.
 */
#include "shell/net/ActivityHooks.h"

#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/XConvert.h"

namespace billiards {

bool ActivityHooks::HandleActivityMsg(int iMsgType, ByteView pMsg) {
    switch (iMsgType) {
    case FactoryMessage::ACTIVITY_INFO_CLINENT_MSG: {
        const auto activity = XConvert::ToObject<ActivityInfoToClientMsgDef>(pMsg);
        CallBackHandleActiveMoney(activity.iType, activity.iActivityNum);
        return true;
    }
    // A state of 0 counts as handled but calls no hook. Otherwise the hook gets the raw bytes and
    // parses them itself.
    case FactoryMessage::ACT_GAME_BASE_TASK_MSG:
        if (XConvert::ToObject<ActGameBaseTaskInfoMsgDef>(pMsg).iState != 0)
            CallBackHandleActGameBaseTaskInfo(pMsg);
        return true;
    case FactoryMessage::ACT_GAME_BASE_TIPS_MSG: {
        const auto tips = XConvert::ToObject<ActGameBaseTaskTipsMsgDef>(pMsg);
        CallBackHandleActGameBaseTaskTips(tips.iState, tips.szGameClientTips);
        return true;
    }
    case FactoryMessage::ACT_GAME_GET_LIBAO_MSG: XConvert::ToObject<ActGameGetLiBaoMsgDef>(pMsg); return true;
    default: return false;
    }
}

} // namespace billiards
