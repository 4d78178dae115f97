#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "foundation/dispatch/IVirtualServer.h"
#include "lobby/wire/TableMessages.h"

namespace billiards {

/// A game server in the client's own process, for single mode. It lets anyone in and describes a table; no more.
class MatchSingleServer : public Component, public IVirtualServer {
public:
    void HandleNetMsg(int iMsgType, ByteView pMsg) override;
    void RegisterQueueData(MsgQueue queMsg, MsgQueue queNoLockMsg, StatusQueue queSocketExp) override;

protected:
    /// The name leads its error lines.
    MatchSingleServer(const char* name, int turnSeconds, int timeOutsToLose)
        : m_name(name), m_turnSeconds(turnSeconds), m_timeOutsToLose(timeOutsToLose) {}

private:
    void HandleAuthenReq(ByteView pMsg);
    void SendToClientGameInfo(int iType);
    void SendMsgToClient(int iMsgType, Bytes pMsg);

    const char* m_name;
    int m_turnSeconds;
    int m_timeOutsToLose;
    MsgQueue m_queMsg;
};

} // namespace billiards
