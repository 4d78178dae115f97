/*
 * Looks after the two side connections of the sample game through the status messages they
 * receive. On the all-port connection, link success sends the authentication and sets
 * m_bLinkSuccess, and UpdateFiftyMs sends keep-alives for as long as that flag stays set. The
 * lobby-service command does no more than log link failures.
 */
#include "samples/game/GameCommands.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "shell/data/GDUtil.h"
#include "shell/net/BaseGameSendMsg.h"

namespace billiards::samples {
namespace {

bool IsLinkFailure(const std::string& status) {
    return status == SocketStatus::kNotLink || status == SocketStatus::kError;
}

void LogLinkEvent(const std::string& status, const MsgContent& content) {
    // The content need not carry a SocketDetailInfo; without one the status text itself is logged.
    const auto* detail = content.As<SocketDetailInfo>();
    Log::Info("{}", detail ? detail->errorContent : status);
}

} // namespace

void GameOtherLogicCommand::HandleNetMsg(int iMsgType, ByteView /*pMsg*/,
                                         const std::string& /*strSocketDispatcherKey*/) {
    Log::Error("GameOtherLogicCommand HandleNetMsg,msgType={}", iMsgType);
}

void GameOtherLogicCommand::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    if (strMsgType == SocketStatus::kLinkSuccess) {
        m_bLinkSuccess = true;
        BaseGameSendMsg::SendAuthenReq(GDUtil::globalParams()->m_strAllKey);
    } else if (strMsgType == SocketStatus::kClose) {
        // Stops the keep-alives until the next link success.
        m_bLinkSuccess = false;
        LogLinkEvent(strMsgType, msgContent);
    } else if (IsLinkFailure(strMsgType)) {
        LogLinkEvent(strMsgType, msgContent);
    } else {
        Log::Info("GameOtherLogicCommand HandleInsideMsg,msgType={}", strMsgType);
    }
}

void GameOtherLogicCommand::UpdateFiftyMs() {
    const auto now = static_cast<std::int64_t>(Clock::UtcSeconds());
    // m_iLastKeepTime starts at 0, so the first call after the first link success sends at once.
    // After that the gap must exceed kKeepAliveSeconds; an equal gap still waits.
    if (!m_bLinkSuccess || now - m_iLastKeepTime <= BaseGameLogicCommand::kKeepAliveSeconds)
        return;
    m_iLastKeepTime = now;
    BaseGameSendMsg::SendCommonKeepAliveMsg(GDUtil::globalParams()->m_strAllKey);
}

void GameHttpLogicCommand::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    if (IsLinkFailure(strMsgType))
        LogLinkEvent(strMsgType, msgContent);
}

} // namespace billiards::samples
