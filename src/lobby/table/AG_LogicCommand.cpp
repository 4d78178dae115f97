/*
 * Applies the table server's messages to AG_TableItem and its player nodes, and watches the
 * connection with probes. Joining runs through several handlers: the game info may trigger a sit
 * request, its result sets the table's state, and player messages then fill the seats. Changes are
 * stored first and then passed to further calls such as CallbackOnSitDownSuccess or
 * SubPlayerFromTable, which may rely on them. UpdateFiftyMs sends the probes, and HandleNetTest
 * takes the answers and resets their count.
 */
#include "lobby/table/AG_LogicCommand.h"

#include "engine/core/Log.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "lobby/table/AG_SendMsg.h"
#include "lobby/table/AG_TableItem.h"
#include "shell/data/GDUtil.h"

namespace billiards {
namespace {

/// The values of NetWorkTestDef::Type.
constexpr int kProbe = 0;
constexpr int kProbeAcknowledgement = 2;

AG_TableItem& Table() {
    // Instance() is dereferenced untested, so a table has to exist before messages are handled.
    return *AG_TableItem::Instance();
}

bool IsOwnUser(int userId) {
    return userId == GDUtil::myPlay()->iUserID;
}

/// The table's records count seats from 1.
int SeatFromWire(std::int8_t seat) {
    // Seat 1 on the wire becomes index 0, and 0 becomes -1.
    return seat - 1;
}

void FillSeat(AG_PlayerNode& player, const ClientPlayerInfoDef& info) {
    player.iUserID = info.UserID;
    player.szUserName = info.szUserName;
    player.szNickName = info.szNickName;
    player.szShowUrl = info.szShowUrl;
    player.szLoginIP = info.szIP;
    player.iMoney = info.liMoney;
    player.NowExp = static_cast<float>(info.nowExp);
    player.WinNum = info.iWinNum;
    player.AllNum = info.iAllNum;
    player.iSexType = info.cSexType;
    player.IfReady = info.cIfReady;
    // Only the value 1 counts as offline.
    player.isOffline = info.cIfDis == 1;
    player.TimeoutCount = info.timeoutCount;
}

void MarkReady(const GamePlayerReadyNoticeDef& notice) {
    // A notice for an empty seat is dropped.
    if (const auto player = Table().ServerPlayer<AG_PlayerNode>(SeatFromWire(notice.cTableNumExtra)))
        player->IfReady = 1;
}

void RefreshMoney(const RefreshUserInfoResDef& refresh) {
    // The two tests are independent: the own user can have both account data and a node at the
    // table, and both have to show the new amount.
    if (IsOwnUser(refresh.iUserID))
        GDUtil::myPlay()->iMoney = refresh.liMoney;
    if (const auto player = Table().FindPlayerByUserID(refresh.iUserID))
        player->iMoney = refresh.liMoney;
}

} // namespace

void AG_LogicCommand::HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) {
    using Msg = AG_FactoryMessage;
    // Types with a case here do not reach the base class; the rest go on to it.
    switch (iMsgType) {
    case Msg::GAME_GAMEINFO_RES_MSG: return HandleGameInfo(pMsg);
    case Msg::GAME_PLAYER_INFO_MSG: return HandlePlayerInfo(pMsg);
    case Msg::GAME_LEVAVE_TABLE_MSG: return HandleLeave(XConvert::ToObject<PlayerLeaveTableNoticeDef>(pMsg));
    case Msg::GAME_READY_NOTICE_MSG: return MarkReady(XConvert::ToObject<GamePlayerReadyNoticeDef>(pMsg));
    case Msg::GAME_SITDOWN_RES_MSG: return HandleSitDownResult(XConvert::ToObject<GameSitDownResDef>(pMsg));
    case Msg::GAME_REFRESH_USERINFO: return RefreshMoney(XConvert::ToObject<RefreshUserInfoResDef>(pMsg));
    case FactoryMessage::NETWORK_TEST_MSG: return HandleNetTest(XConvert::ToObject<NetWorkTestDef>(pMsg));
    default: return BaseGameLogicCommand::HandleNetMsg(iMsgType, pMsg, strSocketDispatcherKey);
    }
}

void AG_LogicCommand::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    // HandleOwnLeave sends this message when the server orders an exit, so both ways out end in
    // CloseConnect.
    if (strMsgType == GameDefine::EXIT)
        CloseConnect();
    else
        BaseGameLogicCommand::HandleInsideMsg(strMsgType, msgContent);
}

void AG_LogicCommand::UpdateFiftyMs() {
    if (m_bLinkSuccess)
        KeepAlive();
    // The flag is read again because KeepAlive ran in between; if that call cleared it, no probe
    // goes out.
    if (!m_bLinkSuccess || !IsProbeDue())
        return;
    SendProbe();
    // With m_iKickMaxCount at 3, the notice goes out once the count stands at 3 after SendProbe.
    // An answer in time sets the count back to 0. The test stops before the notice is sent.
    if (m_iTestNetCount >= m_iKickMaxCount) {
        StopNetTest();
        InsideMsgUtil::SendInsideMsg(AG_GameDefine::TEST_NET_DELAY_TOO_LONG);
    }
}

void AG_LogicCommand::AddNoLockMsgType() {
    BaseGameLogicCommand::AddNoLockMsgType();
    // Without a dispatcher for the main key, only the base class's types are registered.
    if (const auto transport = DispatcherUtil::GetDispatcher(GDUtil::globalParams()->m_strMainKey))
        transport->AddNoLockMsgType(AG_FactoryMessage::GAME_FACE_CHAT_MSG);
}

void AG_LogicCommand::SetAuthenPlayerInfo(const ClientPlayerInfoDef& info) {
    GDUtil::myPlay()->NowExp = static_cast<float>(info.nowExp);
    GDUtil::myPlay()->iMoney = info.liMoney;
}

void AG_LogicCommand::AddPlayerToTable(AG_PlayerNode& player, ByteView) {
    const AG_TableItem& table = Table();
    // Relies on the order of the A_GAME_STATE values: 0 to 2 pass, while a started or just ended
    // game (3 and 4) does not. The test runs for each player added, as each may bring the table up
    // to MinStartNum: with 2, the first one sends nothing.
    if (table.GameState <= A_GAME_STATE::A_GAME_WATCH && player.IfReady == 0 &&
        table.GetTablePlayerNum() >= table.MinStartNum)
        AG_SendMsg::GetInstance()->SendReadyReq();
}

void AG_LogicCommand::HandleGameInfo(ByteView pMsg) {
    const auto info = XConvert::ToObject<GameInfoResDef>(pMsg);
    AG_TableItem& table = Table();
    table.GameInfoType = info.ResType;
    table.MinStartNum = info.MinStartNum;
    table.BasePoint = info.BasePoint;
    table.SendCardTime = info.SendCardTime;
    table.MaxTimeoutCount = info.MaxTimeoutCount;
    // Receives the raw message once the shared fields are stored, so it can build on them.
    table.GetGameInfoOK(pMsg);
    if (table.GameInfoType == GameInfoKind::kMustSitDown)
        AG_SendMsg::GetInstance()->SendSitReq();
}

void AG_LogicCommand::HandleSitDownResult(const GameSitDownResDef& result) {
    AG_TableItem& table = Table();
    // Stored for each result, including one with an unknown status.
    table.TableID = result.TableID;
    switch (result.Result) {
    case SitDownStatus::Success:
        // Set before the callback, which thus finds the table in its seated state.
        table.GameState = A_GAME_STATE::A_GAME_NO;
        CallbackOnSitDownSuccess(result);
        break;
    case SitDownStatus::StandUp: table.GameState = A_GAME_STATE::A_GAME_GETUP; break;
    case SitDownStatus::Watch: table.GameState = A_GAME_STATE::A_GAME_WATCH; break;
    // GameState keeps its former value.
    default: Log::Warning("no such status: [{}]  for sit down res", static_cast<int>(result.Result));
    }
}

void AG_LogicCommand::HandlePlayerInfo(ByteView pMsg) {
    const auto info = XConvert::ToObject<ClientPlayerInfoDef>(pMsg);
    const int seat = SeatFromWire(info.cServerTablePos);
    Log::Info("iUserID:{},szNickName:{},iServerTablePos:{}", info.UserID, info.szNickName.c_str(), seat);
    AG_TableItem& table = Table();
    if (IsOwnUser(info.UserID)) {
        const bool unseated = seat == AG_TableItem::kNoSeat;
        // Someone who has stood up still needs a seat from which to see the others.
        table.MyServerTablePos = unseated && table.GameState == A_GAME_STATE::A_GAME_GETUP ? 0 : seat;
        // A result lost with the connection is known only from here, and the host is told the money on leaving.
        SetAuthenPlayerInfo(info);
        // An own player without a seat gets no node; the position and the account data above are
        // all that this message changes.
        if (unseated)
            return;
    }
    const auto player = table.AddPlayerNode(seat);
    // A seat for which the table gives no node is logged, and the message ends there.
    if (!player)
        return Log::Error("HandlePlayerInfo iServerTablePos={}", seat);
    // The order matters: the common fields first, then SetPlayerInfo with the raw message, and
    // AddPlayerToTable last, because it reads IfReady.
    FillSeat(*player, info);
    player->SetPlayerInfo(pMsg);
    AddPlayerToTable(*player, pMsg);
}

void AG_LogicCommand::HandleLeave(const PlayerLeaveTableNoticeDef& notice) {
    if (IsOwnUser(notice.iUserID))
        HandleOwnLeave(notice.iLeaveState, SeatFromWire(notice.cTableNumExtra));
    else
        HandleOtherLeave(notice.iLeaveState, SeatFromWire(notice.cTableNumExtra));
}

void AG_LogicCommand::HandleOwnLeave(int leaveState, int serverTablePos) {
    // kOffline and kLeft have no case here, so for the own user they change nothing.
    switch (leaveState) {
    case LeaveState::kChangeTable:
        ClearTable();
        // A false flag suppresses the sit request for one table change only, since the exchange
        // sets it back to true.
        if (std::exchange(m_bSitWhenChangeTable, true))
            AG_SendMsg::GetInstance()->SendSitReq();
        break;
    case LeaveState::kUnseated: ClearTable(); break;
    case LeaveState::kExit: InsideMsgUtil::SendInsideMsg(GameDefine::EXIT); break;
    case LeaveState::kStoodUp:
        // HandlePlayerInfo checks this state: an own player reported without a seat then gets
        // position 0 as a viewpoint.
        Table().GameState = A_GAME_STATE::A_GAME_GETUP;
        Table().SubPlayerNode(serverTablePos);
        PlayerStandUp();
        break;
    case LeaveState::kCameBack: MySelfAgainBack(); break;
    default: break;
    }
}

void AG_LogicCommand::HandleOtherLeave(int leaveState, int serverTablePos) {
    const auto player = Table().ServerPlayer<AG_PlayerNode>(serverTablePos);
    if (!player)
        return;
    switch (leaveState) {
    case LeaveState::kOffline:
        // The node stays at the table, so that kCameBack can find the player again.
        player->isOffline = true;
        OtherPlayerDisconnect(player->LocalTablePos);
        break;
    case LeaveState::kCameBack:
        player->isOffline = false;
        OtherPlayerAgainBack(player->LocalTablePos);
        break;
    case LeaveState::kLeft:
    case LeaveState::kChangeTable:
    case LeaveState::kUnseated:
    case LeaveState::kExit:
    case LeaveState::kStoodUp: RemovePlayer(serverTablePos); break;
    default: break;
    }
}

void AG_LogicCommand::HandleNetTest(const NetWorkTestDef& answer) {
    // Other types are ignored and leave the count of unanswered probes as it is.
    if (answer.Type != kProbe)
        return;
    SetUnansweredProbes(0);
    m_iTestNetGetTime = NowMilliseconds();
    BaseGameSendMsg::SendTestNetReq(GDUtil::globalParams()->m_strMainKey, kProbeAcknowledgement);
    // Sent at 1000 and answered at 1080, the probe reports 80 milliseconds.
    InsideMsgUtil::SendInsideMsg(AG_GameDefine::TEST_NET_NOTICE, m_iTestNetGetTime - m_iTestNetSendTime);
}

void AG_LogicCommand::RemovePlayer(int serverTablePos) {
    // An empty seat gives null and is skipped, which lets ClearTable call this for each seat
    // without checking.
    if (const auto player = Table().SubPlayerNode(serverTablePos))
        SubPlayerFromTable(*player);
}

void AG_LogicCommand::ClearTable() {
    for (int seat = 0; seat < Table().GetMaxPlayerNum(); ++seat)
        RemovePlayer(seat);
    // The game's own data is reset only after the players have been removed.
    OneGameResetGameInfo();
}

} // namespace billiards
