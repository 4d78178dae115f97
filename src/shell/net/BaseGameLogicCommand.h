#pragma once

#include "engine/scene/Component.h"
#include "foundation/dispatch/Receivers.h"
#include "shell/net/ActivityHooks.h"

namespace billiards {

/// The logic side of a game-server connection: it authenticates on link, keeps the connection alive, tests the line
/// and follows a redirect, all on the transports of the scene's main and all-port keys. It never reconnects by itself.
/// A derived command handles its own messages and events first and passes the rest here.
class BaseGameLogicCommand : public Component, public IGameLogicCommand, public ActivityHooks {
public:
    /// A keep-alive is due when more whole seconds than these have passed.
    static constexpr int kKeepAliveSeconds = 20;

    /// Logs an error for a type that it does not know.
    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override;

    /// Lets the kick-out and the network test through while the game holds messages back.
    virtual void AddNoLockMsgType();
    /// Probes every `fTime` seconds and closes as the `iMaxKickCount`th unanswered probe goes out. Changes nothing
    /// unless the time is above 0.5 and the count above 0.
    virtual void StartNetTest(float fTime, int iMaxKickCount);
    virtual void StopNetTest();
    /// Closes whichever of the two transports is connected.
    virtual void CloseConnect();
    /// Reconnects whichever of the two is not.
    virtual void ChangeConnect();

    /// The server has accepted the player.
    virtual void CallBackAuthenResOK() {}
    virtual void HandleServiceReloadNotice();

    /// Whether a probe of the current world waits for its answer. The answer's limit runs on the clock, so a host
    /// that runs faster than real time keeps real time meanwhile, or a busy machine would not have the whole limit.
    static bool IsAnyProbeUnanswered();

    void OnDestroy() override;

protected:
    /// The UTC clock.
    static std::int64_t NowSeconds();
    static std::int64_t NowMilliseconds();

    /// The steps of a tick, for a command that gives up in a way of its own.
    void KeepAlive();
    bool IsProbeDue() const;
    /// Sends a probe and counts it.
    void SendProbe();
    /// The only writer of m_iTestNetCount.
    void SetUnansweredProbes(int count);

    bool m_bLinkSuccess = false;
    /// Of the last keep-alive, in seconds.
    std::int64_t m_iLastKeepTime = 0;
    /// Of the last probe and of the last answer, in milliseconds.
    std::int64_t m_iTestNetSendTime = 0;
    std::int64_t m_iTestNetGetTime = 0;
    /// Seconds between probes; 0 while the test is off.
    float m_fTestNetTime = 0;
    /// Probes since the last answer; SetUnansweredProbes writes it.
    int m_iTestNetCount = 0;
    int m_iKickMaxCount = 0;

private:
    struct UnansweredProbes;

    void HandleProbeAnswer(ByteView pMsg);
    void FollowRedirect(ByteView pMsg);
    void StoreAuthenResult(ByteView pMsg);
};

} // namespace billiards
