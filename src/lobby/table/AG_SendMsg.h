#pragma once

#include "engine/scene/Handle.h"
#include "foundation/dispatch/DispatcherUtil.h"
#include "lobby/wire/TableMessages.h"
#include "shell/net/BaseGameSendMsg.h"

#include <memory>

namespace billiards {

/// Sends the table's messages. Each game derives its sender from this and keeps it in the one shared slot.
/// Nothing is reported when there is no connection.
class AG_SendMsg : public Object, public BaseGameSendMsg {
public:
    static constexpr int kAnyTable = 0;
    static constexpr int kAnySeat = -1;

    /// The key of the transport that everything is sent on.
    std::string m_strDefaultSendMsgKey;

    /// Empty until a game's sender has filled the slot.
    static Handle<AG_SendMsg> GetInstance() { return s_pInstance.get(); }
    static void DestoryInstance() { s_pInstance.reset(); }

    void SetDefaultSendMsgKey(std::string key) { m_strDefaultSendMsgKey = std::move(key); }

    void SendSitReq(int iTableID = kAnyTable, int iServerTablePos = kAnySeat) const;
    void SendReadyReq() const;
    /// Takes a LeaveState.
    void SendLeaveTableReq(int iLeaveState) const;
    void SendRefreshUserInfo(int iType) const;
    /// These three send nothing while the own player has no seat.
    void SendFaceChatReq(int iFaceIndex) const;
    void SendQuickChatReq(int iSoundIndex, const std::string& szText) const;
    /// Throws a prop at another player, named by the local seat.
    void SendFaceAniReq(int iFaceID, int iClientIndex) const;
    /// Switches automatic play on or off.
    void SendTuoGuanReq(int cTuoGuan) const;
    void SendTestNetReq(int iType, int iDelayTime) const;
    void SendCommonKeepAliveMsg() const { BaseGameSendMsg::SendCommonKeepAliveMsg(m_strDefaultSendMsgKey); }

    /// Holds back received messages, but for chat, probes and the kick-out. A flag, not a count.
    void LockMsg() const { DispatcherUtil::LockMsg(m_strDefaultSendMsgKey); }
    void UnLockMsg() const { DispatcherUtil::UnLockMsg(m_strDefaultSendMsgKey); }

protected:
    /// For a game's own GetInstance: fills an empty slot with a T. Empty while another game's sender holds it.
    template <class T>
    static Handle<T> InstanceOf() {
        if (!s_pInstance)
            s_pInstance = std::make_unique<T>();
        return GetInstance().As<T>();
    }

    /// Takes a record, or the Bytes of a whole message.
    template <class Message>
    void Send(int msgType, const Message& message) const {
        DispatcherUtil::SendMsg(msgType, message, m_strDefaultSendMsgKey);
    }

private:
    static std::unique_ptr<AG_SendMsg> s_pInstance;
};

} // namespace billiards
