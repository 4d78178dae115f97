/*
 * Drives a game connection from three entries: server messages, transport events and a regular
 * tick. A link event sets m_bLinkSuccess and sends the authentication; from then on a tick may
 * send a keep-alive and, once StartNetTest has run, a probe. An answer resets the count of
 * unanswered probes, while reaching the limit stops the test and closes. Keys and addresses come
 * from the scene's FactoryGlobalParams, which a redirect rewrites before it reconnects.
 */
#include "shell/net/BaseGameLogicCommand.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/dispatch/DispatcherUtil.h"
#include "foundation/util/Tools.h"
#include "foundation/wire/FactoryMessage.h"
#include "shell/data/GDUtil.h"
#include "shell/net/BaseGameSendMsg.h"

namespace billiards {

/// How many commands of a world wait for the answer to a probe.
struct BaseGameLogicCommand::UnansweredProbes : Service {
    // Moved only by SetUnansweredProbes, by one per command, however many probes that command has
    // out.
    int commands = 0;
};

namespace {

constexpr float kShortestProbeSeconds = 0.5f;
constexpr int kMillisecondsPerSecond = 1000;

void LogStatusEvent(const std::string& name, const MsgContent& content) {
    const auto* detail = content.As<SocketDetailInfo>();
    Log::Info("{}", detail ? detail->errorContent : name);
}

} // namespace

void BaseGameLogicCommand::HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& /*strSocketDispatcherKey*/) {
    switch (iMsgType) {
    case FactoryMessage::SERVICE_RELOAD_NOTICE: HandleServiceReloadNotice(); break;
    case FactoryMessage::COMMON_KICKOUT_MSG:
        // A mere warning leaves the connection open; any other result closes it, while the
        // mediator shows the text to the player.
        if (XConvert::ToObject<CommonClientResDef>(pMsg).iResult != CommonClientResDef::kOnlyWarns)
            CloseConnect();
        break;
    case FactoryMessage::NETWORK_TEST_MSG: HandleProbeAnswer(pMsg); break;
    case FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG: FollowRedirect(pMsg); break;
    case FactoryMessage::AUTHEN_RES_MSG: StoreAuthenResult(pMsg); break;
    default:
        if (!HandleActivityMsg(iMsgType, pMsg))
            Log::Error("BaseGameLogicCommand HandleNetMsg,msgType={:X}", static_cast<unsigned>(iMsgType));
    }
}

void BaseGameLogicCommand::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    if (strMsgType == SocketStatus::kLinkSuccess) {
        m_bLinkSuccess = true;
        AddNoLockMsgType();
        BaseGameSendMsg::SendAuthenReq(GDUtil::globalParams()->m_strMainKey);
    } else if (strMsgType == SocketStatus::kNotLink) {
        CloseConnect();
        LogStatusEvent(strMsgType, msgContent);
    } else if (strMsgType == SocketStatus::kClose) {
        m_bLinkSuccess = false;
        LogStatusEvent(strMsgType, msgContent);
    } else if (strMsgType == SocketStatus::kError) {
        LogStatusEvent(strMsgType, msgContent);
    }
}

void BaseGameLogicCommand::UpdateFiftyMs() {
    KeepAlive();
    if (!IsProbeDue())
        return;
    SendProbe();
    // With a limit of 3 and no answers, the third probe raises the count to 3 and the connection
    // closes on the same tick. StopNetTest turns the probing off as well, so a later link is not
    // tested until StartNetTest is called again.
    if (m_iTestNetCount >= m_iKickMaxCount) {
        StopNetTest();
        CloseConnect();
    }
}

void BaseGameLogicCommand::AddNoLockMsgType() {
    if (const auto transport = DispatcherUtil::GetDispatcher(GDUtil::globalParams()->m_strMainKey)) {
        transport->AddNoLockMsgType(FactoryMessage::COMMON_KICKOUT_MSG);
        transport->AddNoLockMsgType(FactoryMessage::NETWORK_TEST_MSG);
    }
}

void BaseGameLogicCommand::StartNetTest(float fTime, int iMaxKickCount) {
    if (fTime > kShortestProbeSeconds && iMaxKickCount > 0) {
        // A send time of 0 lies so far back that the first probe is due on the next tick with a
        // link.
        m_iTestNetSendTime = 0;
        m_fTestNetTime = fTime;
        SetUnansweredProbes(0);
        m_iKickMaxCount = iMaxKickCount;
    }
}

void BaseGameLogicCommand::StopNetTest() {
    m_fTestNetTime = 0;
    SetUnansweredProbes(0);
}

void BaseGameLogicCommand::CloseConnect() {
    const FactoryGlobalParams& params = *GDUtil::globalParams();
    for (const std::string& key : {params.m_strMainKey, params.m_strAllKey}) {
        if (const auto transport = DispatcherUtil::GetDispatcher(key); transport && transport->IsConnect())
            transport->Close();
    }
}

void BaseGameLogicCommand::ChangeConnect() {
    const FactoryGlobalParams& params = *GDUtil::globalParams();
    // A transport that still has its connection is left alone, so this also fits the case where
    // only one of the two has dropped.
    const auto reconnect = [&](const std::string& key, std::uint32_t port, std::uint32_t intranetPort) {
        if (const auto transport = DispatcherUtil::GetDispatcher(key); transport && !transport->IsConnect())
            transport->ChangeConnect(params.m_strIP, port, params.m_strIntranetIP, intranetPort);
    };
    reconnect(params.m_strMainKey, params.m_iMainPort, params.m_iIntranetMainPort);
    reconnect(params.m_strAllKey, params.m_iAllPort, params.m_iIntranetAllPort);
}

void BaseGameLogicCommand::HandleServiceReloadNotice() {
    Log::Info("current connected game service was outdated, Logic-Command should try reconnect");
}

std::int64_t BaseGameLogicCommand::NowSeconds() {
    return static_cast<std::int64_t>(Clock::UtcSeconds());
}

std::int64_t BaseGameLogicCommand::NowMilliseconds() {
    // Multiplying before the cast keeps the fraction: 12.5 seconds give 12500, not 12000.
    return static_cast<std::int64_t>(Clock::UtcSeconds() * kMillisecondsPerSecond);
}

void BaseGameLogicCommand::KeepAlive() {
    // The last time starts at 0, so the first tick after the first link sends at once. After a
    // keep-alive in second 100 the next goes out in second 121, because a difference of 20 is not
    // yet enough.
    if (!m_bLinkSuccess || NowSeconds() - m_iLastKeepTime <= kKeepAliveSeconds)
        return;
    m_iLastKeepTime = NowSeconds();
    BaseGameSendMsg::SendCommonKeepAliveMsg(GDUtil::globalParams()->m_strMainKey);
}

bool BaseGameLogicCommand::IsProbeDue() const {
    // Both times are cut to whole seconds, so the real gap varies by up to a second. With 3
    // seconds between probes, one sent at 10900 ms counts as second 10 and the next is due in
    // second 14, 3.1 seconds later; one sent at 10000 ms is followed after 4 seconds.
    const std::int64_t wholeSeconds = NowSeconds() - m_iTestNetSendTime / kMillisecondsPerSecond;
    return m_bLinkSuccess && m_fTestNetTime > 0 && static_cast<float>(wholeSeconds) > m_fTestNetTime;
}

void BaseGameLogicCommand::SendProbe() {
    BaseGameSendMsg::SendTestNetReq(GDUtil::globalParams()->m_strMainKey, NetWorkTestDef::kProbe);
    m_iTestNetSendTime = NowMilliseconds();
    SetUnansweredProbes(m_iTestNetCount + 1);
}

void BaseGameLogicCommand::SetUnansweredProbes(int count) {
    // The world's figure moves only when this count leaves 0 or returns to it: 0 to 1 adds one, 1
    // to 2 changes nothing, 2 to 0 takes one off. Setting m_iTestNetCount directly would upset
    // that balance.
    if ((m_iTestNetCount > 0) != (count > 0))
        World::Current().Get<UnansweredProbes>().commands += count > 0 ? 1 : -1;
    m_iTestNetCount = count;
}

bool BaseGameLogicCommand::IsAnyProbeUnanswered() {
    return World::Current().Get<UnansweredProbes>().commands > 0;
}

void BaseGameLogicCommand::OnDestroy() {
    // Services outlive the nodes of their world.
    SetUnansweredProbes(0);
}

void BaseGameLogicCommand::HandleProbeAnswer(ByteView pMsg) {
    if (XConvert::ToObject<NetWorkTestDef>(pMsg).Type != NetWorkTestDef::kProbe)
        return;
    // One answer clears all the outstanding probes. The time logged below runs from the latest
    // probe, even if the answer belongs to an earlier one.
    SetUnansweredProbes(0);
    m_iTestNetGetTime = NowMilliseconds();
    Log::Info("m_iTestNetGetTime={}", m_iTestNetGetTime - m_iTestNetSendTime);
    BaseGameSendMsg::SendTestNetReq(GDUtil::globalParams()->m_strMainKey, NetWorkTestDef::kAcknowledgement);
}

void BaseGameLogicCommand::FollowRedirect(ByteView pMsg) {
    std::size_t offset = 0;
    // A count of 0 or less is a refusal, with no server to go to. Both reads share the offset, so
    // the server entry is taken from behind this header, and only the first entry is used.
    if (XConvert::ToObject<CenterServerResDef>(pMsg, offset).iNum <= 0) {
        CloseConnect();
        return;
    }
    const auto server = XConvert::ToObject<ClientServerInfoDef>(pMsg, offset);
    FactoryGlobalParams& params = *GDUtil::globalParams();
    params.SetOnlyGameInfo(Tools::GetStrIP(static_cast<std::int32_t>(server.iIP)), server.iPort,
                           Tools::GetStrIP(static_cast<std::int32_t>(server.iIP2)), server.iPort2);
    // Stops keep-alives and probes until the new connection's link event sets the flag again and
    // authenticates afresh.
    m_bLinkSuccess = false;
    if (const auto transport = DispatcherUtil::GetDispatcher(params.m_strMainKey))
        transport->ChangeConnect(params.m_strIP, params.m_iMainPort, params.m_strIntranetIP,
                                 params.m_iIntranetMainPort);
}

void BaseGameLogicCommand::StoreAuthenResult(ByteView pMsg) {
    const auto result = XConvert::ToObject<AuthenResDef>(pMsg);
    FactoryPlayerNode& player = *GDUtil::myPlay();
    if (result.ErrorCode > 0) {
        // A refusal may name the game that the player is still in.
        if (result.ServerID > 0 && result.CenterServerID > 0 && result.GameID > 0) {
            // The ids are taken over only when all three are above 0, so an incomplete set leaves
            // the player's record as it was.
            player.iGameID = result.GameID;
            player.iServerID = result.ServerID;
            player.iCenterServerID = result.CenterServerID;
        }
        CloseConnect();
        return;
    }
    Log::Info("UserID={}", result.UserID);
    Log::Info("GameID={}", result.GameID);
    Log::Info("ServerID={}", result.ServerID);
    Log::Info("CenterServerID={}", result.CenterServerID);
    Log::Info("ServerName={}", result.ServerName.c_str());
    Log::Info("ServerTime={}", result.ServerTime);
    player.iUserID = result.UserID;
    player.iClintLoginTime = Tools::GetTimeStamp();
    player.iServerTimeStamp = result.ServerTime;
    // Comes last so that an override finds the user id and both times already stored.
    CallBackAuthenResOK();
}

} // namespace billiards
