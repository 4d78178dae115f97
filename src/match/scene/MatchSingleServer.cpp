/*
 * Plays the part of the game server inside the client. An authentication request is answered with
 * two messages, the acceptance and then the table's description, both put into the queue that
 * RegisterQueueData has supplied, so that call must come first.
 */
#include "match/scene/MatchSingleServer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/XConvert.h"

namespace billiards {
namespace {

constexpr std::int64_t kSecondsFromYearOneTo1970 = 62'135'596'800;

} // namespace

// Only the first queue is kept; the other two are not used.
void MatchSingleServer::RegisterQueueData(MsgQueue queMsg, MsgQueue /*queNoLockMsg*/, StatusQueue /*queSocketExp*/) {
    m_queMsg = std::move(queMsg);
}

void MatchSingleServer::HandleNetMsg(int iMsgType, ByteView pMsg) {
    // Keep-alive and network test messages are dropped without an answer or an error line. Other
    // unknown types are logged in hexadecimal, 31 as 1F.
    if (iMsgType == FactoryMessage::AUTHEN_REQ_MSG)
        HandleAuthenReq(pMsg);
    else if (iMsgType != FactoryMessage::KEEP_ALIVE_MSG && iMsgType != FactoryMessage::NETWORK_TEST_MSG)
        Log::Error("{} HandleNetMsg,msgType = {:X}", m_name, iMsgType);
}

void MatchSingleServer::HandleAuthenReq(ByteView pMsg) {
    AuthenResDef reply;
    reply.UserID = XConvert::ToObject<AuthenReqDef>(pMsg).UserID;
    Log::Info("HandleAuthenReq iUserID={}", reply.UserID);
    reply.GameID = 33;
    reply.ServerID = 33010;
    reply.CenterServerID = 33001;
    reply.ServerName = "Eight Ball Single";
    reply.ServerTime =
        static_cast<std::int32_t>(kSecondsFromYearOneTo1970 + static_cast<std::int64_t>(Clock::UtcSeconds()));
    SendMsgToClient(FactoryMessage::AUTHEN_RES_MSG, XConvert::ToByte(reply));
    // Follows the acceptance in the queue. On this kind MatchLogicCommand has the player leave any
    // earlier table.
    SendToClientGameInfo(GameInfoKind::kMustSitDown);
}

void MatchSingleServer::SendToClientGameInfo(int iType) {
    GameInfoResDef info;
    info.ResType = static_cast<std::int8_t>(iType);
    info.MinStartNum = 2;
    info.BasePoint = 100'000;
    // The turn length and the permitted time-outs come from the subclass's constructor; the other
    // values are the same for each game.
    info.SendCardTime = m_turnSeconds;
    info.MaxTimeoutCount = m_timeOutsToLose;
    SendMsgToClient(AG_FactoryMessage::GAME_GAMEINFO_RES_MSG, XConvert::ToByte(info));
}

void MatchSingleServer::SendMsgToClient(int iMsgType, Bytes pMsg) {
    m_queMsg->Enqueue({iMsgType, std::move(pMsg)});
}

} // namespace billiards
