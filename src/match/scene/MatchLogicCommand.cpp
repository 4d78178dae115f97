/*
 * Sits between the network and the match controller and reacts to what concerns the connection and
 * the table's GameState. MatchLogicCommand takes a few message types for itself and passes the
 * others to AG_LogicCommand; a reconnect runs from TryConnet through CloseConnect to a routine
 * that opens the connection one frame later. MatchHttpLogicCommand turns both an answer and a
 * failed request for relief into the same in-process message, so the listener has one case to wait
 * for.
 */
#include "match/scene/MatchLogicCommand.h"

#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/LobbyReplies.h"
#include "foundation/wire/XConvert.h"
#include "lobby/wire/TableMessages.h"
#include "match/state/MatchDefine.h"
#include "match/state/MatchTableItem.h"
#include "match/wire/MatchMessages.h"

namespace billiards {
namespace {

constexpr const char* kReconnect = "NextTryConnet";
constexpr float kProbeSeconds = 5;
constexpr int kMostUnansweredProbes = 3;

/// How the result begins in both games.
struct ResultOpening {
    MsgHeadDef msgHeadInfo;
    std::int8_t cIfLeaveTable = 0;
    WIRE_FIELDS(msgHeadInfo, cIfLeaveTable)
};

void SetGameState(int state) {
    MatchTableItem::Instance()->GameState = state;
}

// Closing and a missing proxy are not counted here. MatchLogicCommand tests for them separately
// when it stops the network test, and the relief request does not react to them.
bool IsFailure(const std::string& event) {
    return event == SocketStatus::kError || event == SocketStatus::kNotLink;
}

} // namespace

void MatchLogicCommand::HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) {
    // No leave notice says that the table of an earlier connection has broken up meanwhile.
    if (iMsgType == AG_FactoryMessage::GAME_GAMEINFO_RES_MSG &&
        XConvert::ToObject<GameInfoResDef>(pMsg).ResType == GameInfoKind::kMustSitDown)
        MatchTableItem::Instance()->LeaveTable();

    // These types end here and do not reach AG_LogicCommand. The sit-down notice above is
    // different: after LeaveTable it still goes on to the base class.
    if (iMsgType == AG_FactoryMessage::GAME_AGAIN_LOGIN_MSG || iMsgType == MatchMessage::kGameStart)
        SetGameState(A_GAME_STATE::A_GAME_START);
    else if (iMsgType == MatchMessage::kGameResult)
        HandleGameResult(pMsg);
    else
        AG_LogicCommand::HandleNetMsg(iMsgType, pMsg, strSocketDispatcherKey);
}

void MatchLogicCommand::HandleGameResult(ByteView pMsg) {
    SetGameState(A_GAME_STATE::A_ONE_GAME_END);
    // Any other value leaves m_bSitWhenChangeTable as it was.
    if (XConvert::ToObject<ResultOpening>(pMsg).cIfLeaveTable == AfterGame::kUnseated)
        m_bSitWhenChangeTable = false;
}

void MatchLogicCommand::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    // Starting or stopping the test does not use up the event: the second chain below still passes
    // it to the base class.
    if (strMsgType == SocketStatus::kLinkSuccess)
        StartNetTest(kProbeSeconds, kMostUnansweredProbes);
    else if (IsFailure(strMsgType) || strMsgType == SocketStatus::kClose || strMsgType == SocketStatus::kProxyNotLink)
        StopNetTest();

    if (strMsgType == MatchDefine::CLICK_CONTINUE)
        SetGameState(A_GAME_STATE::A_GAME_NO);
    else if (strMsgType == MatchDefine::CLOSE_CONNECT)
        CloseConnect();
    else if (strMsgType == MatchDefine::TRY_CONNECT)
        TryConnet();
    else
        AG_LogicCommand::HandleInsideMsg(strMsgType, msgContent);
}

// The routine is stopped by its name, so a reconnect still waiting for its frame cannot reopen
// what was just closed.
void MatchLogicCommand::CloseConnect() {
    SetGameState(A_GAME_STATE::A_GAME_NO);
    AG_LogicCommand::CloseConnect();
    StopRoutines(kReconnect);
}

void MatchLogicCommand::TryConnet() {
    // A socket that has gone silent still counts as connected, and would not be opened anew.
    CloseConnect();
    // Must follow CloseConnect, which stops routines of this name and would cancel the new one.
    // Two requests within a frame therefore leave a single reconnect waiting.
    StartRoutine(NextTryConnet(), kReconnect);
}

Routine MatchLogicCommand::NextTryConnet() {
    co_await Wait::NextFrame();
    ChangeConnect();
}

void MatchHttpLogicCommand::HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& /*strSocketDispatcherKey*/) {
    if (iMsgType == HttpMsgType::HANDLE_USER_RELIEF)
        HandleGetRelief(pMsg);
}

void MatchHttpLogicCommand::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    const auto* failure = msgContent.As<SocketDetailInfo>();
    if (!IsFailure(strMsgType) || !failure)
        return;
    // Every failure with details is logged, but only a failed relief request is answered, with a
    // made-up reply whose result is -1.
    Log::Error("{}", failure->errorContent);
    // The controller waits behind a box without buttons until it hears something.
    if (failure->reqType == HttpMsgType::HANDLE_USER_RELIEF)
        HandleGetRelief(XConvert::ToByte(CommonRes{.iResult = -1}));
}

// Copies the viewed bytes, so the message owns its data. In the failure case above they belong to
// a temporary that is gone once the call returns.
void MatchHttpLogicCommand::HandleGetRelief(ByteView pMsg) {
    InsideMsgUtil::SendInsideMsg(MatchDefine::HANDLE_GET_RELIEF, Bytes(pMsg.begin(), pMsg.end()));
}

} // namespace billiards
