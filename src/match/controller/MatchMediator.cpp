/*
 * Turns the server's table messages and the panels' events into changes of the seats, the screens
 * and the 3D scene, from the matching screen to the choice after a result. HandleMatchMsg and
 * HandleMatchEvent take what they know and pass the rest down to MatchShots. A fresh game runs
 * through AnnounceGame, CallBack_GameStart and LayOutGame, a resumed one through RestoreBalls and
 * RestoreAim, and both end in ConcludeGame and ContinueAs. Messages are held during the start
 * animation and until the result is really shown, so both holds need their release. The seats live
 * in the shared MatchTableItem, and m_gameIsLaidOut tells whether a turn may be handled.
 */
#include "match/controller/MatchMediator.h"

#include "foundation/wire/LobbyReplies.h"
#include "foundation/wire/XConvert.h"
#include "lobby/kit/BLD_LoadingLayer.h"
#include "lobby/kit/BLD_SetLayer.h"
#include "lobby/player/BLD_PlayerNode.h"
#include "lobby/table/AG_SendMsg.h"
#include "match/panels/controls/BallSideLayer.h"
#include "match/panels/hud/GameMainUI.h"
#include "match/state/MatchDefine.h"
#include "match/state/MatchTableItem.h"
#include "resources/msgbox/CMsgBox.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "shell/text/GlobeText.h"

namespace billiards {
namespace {

// Needs the table's single instance to exist, since it is dereferenced at once.
MatchTableItem& Seats() {
    return *MatchTableItem::Instance();
}

/// The table games' common records count seats from 1.
Handle<MatchPlayerNode> PlayerAt(int seatFromOne) {
    // Seat 1 of a common record is server seat 0, and seat 2 is server seat 1. The handle may be
    // empty, so callers test it.
    return Seats().ServerPlayer<MatchPlayerNode>(seatFromOne - 1);
}

/// The reply's grant, if it has one.
std::optional<GetReliefRes> ReadRelief(ByteView reply) {
    try {
        // The offset runs on from the first read to the second, so the grant is read from where
        // the common head ends.
        std::size_t offset = 0;
        if (XConvert::ToObject<CommonRes>(reply, offset).iResult != 0)
            return std::nullopt;
        const auto relief = XConvert::ToObject<GetReliefRes>(reply, offset);
        // A grant of 0 or less counts as none, so HandleGetRelief treats it like a refusal.
        return relief.iRelieMoney > 0 ? std::optional(relief) : std::nullopt;
    } catch (const WireError&) {
        // A reply that cannot be decoded is also taken as a refusal and does not disturb the
        // caller.
        return std::nullopt;
    }
}

/// The balance is the server's to name, so it may be anything.
void Credit(FactoryPlayerNode& player, std::int64_t amount) {
    // Unsigned addition wraps round, where a signed overflow would be undefined. Ordinary sums
    // come out as usual: 500 and -200 still give 300.
    player.iMoney = static_cast<std::int64_t>(static_cast<std::uint64_t>(player.iMoney) + amount);
}

} // namespace

MatchMediator::MatchMediator(const Traits& traits) : MatchShots(traits) {
    // From here on the views and panels reach this controller through the listener handle.
    MatchListener::Instance = this;
}

bool MatchMediator::HandleMatchMsg(int iMsgType, ByteView pMsg) {
    using Table = AG_FactoryMessage;
    // Records that go on as raw bytes are decoded by their handlers, because the two games lay
    // them out differently or because the result screen wants the message itself.
    switch (iMsgType) {
    case Table::GAME_GAMEINFO_RES_MSG: HandleGameInfoRes(XConvert::ToObject<GameInfoResDef>(pMsg)); break;
    case Table::GAME_PLAYER_INFO_MSG: HandlePlayerInfo(XConvert::ToObject<ClientPlayerInfoDef>(pMsg)); break;
    case Table::GAME_LEVAVE_TABLE_MSG:
        HandlePlayerLeaveTableNotice(XConvert::ToObject<PlayerLeaveTableNoticeDef>(pMsg));
        break;
    case Table::GAME_READY_NOTICE_MSG: HandleReadyNotice(XConvert::ToObject<GamePlayerReadyNoticeDef>(pMsg)); break;
    case Table::GAME_AGAIN_LOGIN_MSG: HandleAgainLogin(pMsg); break;
    // Counted as handled although nothing is done, so that it does not fall through to MatchShots
    // and come back as unknown.
    case Table::GAME_SITDOWN_RES_MSG: break;
    case Table::GAME_FACE_CHAT_MSG: HandleFaceAni(XConvert::ToObject<FaceChatMsgDef>(pMsg)); break;
    case Table::GAME_UPDATE_LV_NOTICE: HandleUpdateLevelNotice(pMsg); break;
    case MatchMessage::kGameStart: HandleGameStart(pMsg); break;
    case MatchMessage::kGameResult: HandleGameResult(pMsg); break;
    // A turn needs racked balls. One that comes before LayOutGame or after EndPlay is logged and
    // dropped, yet still counts as handled.
    case MatchMessage::kTurn:
        if (m_gameIsLaidOut)
            HandleHitServer(pMsg);
        else
            Log::Warning("A turn was announced before any game");
        break;
    default: return MatchShots::HandleMatchMsg(iMsgType, pMsg);
    }
    return true;
}

bool MatchMediator::HandleMatchEvent(const std::string& key, const MsgContent& content) {
    // Null when the content is not a string, so the quit below tests it before use.
    const auto* text = content.As<std::string>();
    if (key == MatchDefine::CLICK_CHAT) {
        m_chatLayer->Show();
    } else if (key == MatchDefine::CLICK_SET) {
        m_setLayer->Show();
    } else if (key == MatchDefine::CLICK_RULE) {
        if (m_ruleLayer)
            m_ruleLayer->Show(GameId());
    } else if (key == MatchDefine::CLICK_QUIT) {
        // Only the main display's button asks first; with another text, or none, the player leaves
        // at once.
        if (text && *text == "main_ui")
            AskToLeave();
        else
            QuitGame();
    } else if (key == MatchDefine::GAME_RESULT_REAL_SHOW) {
        // The result now covers the screen, so all but the result goes. Clearing comes before the
        // release of what ConcludeGame held, so that the next messages start from an empty table.
        ClearAll(false);
        ReleaseMessages();
    } else if (key == MatchDefine::CLICK_CONTINUE) {
        CallBack_GameContinue(content.Get<std::string>());
    } else if (key == MatchDefine::LEVEL_UP_ANI) {
        m_gameAniLayer->ShowLevelUpAni(content.Get<std::int64_t>());
    } else if (key == MatchDefine::HANDLE_GET_RELIEF) {
        HandleGetRelief(content.Get<Bytes>());
    } else if (key == AG_GameDefine::TEST_NET_NOTICE) {
        m_gameMainUI->SetNetTimeDelay(static_cast<int>(content.Get<std::int64_t>()));
    } else {
        return MatchShots::HandleMatchEvent(key, content);
    }
    return true;
}

// With false the result screen stays up, which is what the moment of showing it needs.
void MatchMediator::ClearAll(bool bClearGameResult) {
    m_gameMainUI->Hide();
    if (bClearGameResult)
        m_gameResultManage->Hide();
    m_matchLayer->Hide();
    m_gameAniLayer->ClearAllAni();
    m_ballSideLayer->Hide();
    m_faceAniLayer->ClearAll();
    m_chatAniLayer->ClearAll();
    EndPlay();
}

void MatchMediator::EndPlay() {
    // Runs twice for a finished game, in ConcludeGame and again in ClearAll, and also when a seat
    // is given with no game played, so each step here must bear repeating. With both flags down,
    // late turns and opponent's moves are ignored.
    m_gameIsLaidOut = m_turnIsOpen = false;
    UnbindControls();
    m_playerDetailInfoLayer->Hide();
    m_chatLayer->Hide();
    if (m_ruleLayer)
        m_ruleLayer->Hide();
    m_3DScene->OneGameEnd();
    Physics().OneGameEnd();
}

// The seats

void MatchMediator::CloseWaitingScreens() {
    if (BLD_LoadingLayer::Instance)
        BLD_LoadingLayer::Instance->Close();
    CMsgBox::ShareMsgBox().CloseDialog();
}

void MatchMediator::HandleGameInfoRes(const GameInfoResDef& info) {
    // Being seated starts afresh, with any old result removed too. Lower values mean waiting, and
    // higher ones change nothing here.
    if (info.ResType == GameInfoKind::kSeated) {
        CloseWaitingScreens();
        ClearAll(true);
        m_matchLayer->Show();
    } else if (info.ResType < GameInfoKind::kSeated) {
        CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::loading), MsgBoxType::MESSAGE_TIP);
    }
}

void MatchMediator::HandlePlayerInfo(const ClientPlayerInfoDef& info) {
    // Screens count local seats, so the server seat is translated through the player's own record.
    if (const Handle<MatchPlayerNode> player = PlayerAt(info.cServerTablePos); player && m_matchLayer->IsShow())
        m_matchLayer->AddPlayerNode(player->LocalTablePos);
}

void MatchMediator::HandlePlayerLeaveTableNotice(const PlayerLeaveTableNoticeDef& notice) {
    // A reference to the member, so if an exception leaves this method the last stage stays
    // readable: 3 on entry, 4 once the seats are known, 5 to 7 for the branch taken, 8 at the end.
    int& progress = m_iExceptionTag_PlayerLeave = 3;
    const bool isOwn = notice.iUserID == GDUtil::myPlay()->iUserID;
    // The notice counts seats from 1. The result is checked with IsPosLegal before a screen uses
    // it.
    const int localSeat = Seats().GetLocalPosByServerPos(notice.cTableNumExtra - 1);
    const bool leavesMatching = m_matchLayer->IsShow() && Seats().IsPosLegal(localSeat);
    progress = 4;
    if (notice.iLeaveState == LeaveState::kChangeTable) {
        progress = 7;
        m_gameMainUI->Hide();
        // If the own player changes table the whole matching screen goes; if the other does, only
        // that seat is emptied.
        if (isOwn)
            m_matchLayer->Hide();
        else if (leavesMatching)
            m_matchLayer->RemovePlayerNode(localSeat);
    } else if (notice.iLeaveState == LeaveState::kLeft && leavesMatching) {
        progress = 6;
        m_matchLayer->RemovePlayerNode(localSeat);
    } else if (notice.iLeaveState == LeaveState::kCameBack && m_turnIsOpen && Seats().IsSelfNowShootPlayer()) {
        // The own player is aiming, so the stick's position is sent at once for the one who has
        // come back.
        progress = 5;
        Stick().ForceSendMoveInfo();
    }
    progress = 8;
}

void MatchMediator::HandleReadyNotice(const GamePlayerReadyNoticeDef& notice) {
    const Handle<MatchPlayerNode> player = PlayerAt(notice.cTableNumExtra);
    if (!player)
        return;
    // The same notice means ready for a first game on the matching screen, and a wish for another
    // game on the result screen.
    if (m_matchLayer->IsShow())
        m_matchLayer->SetPlayerReady(player->LocalTablePos, player->IfReady == 1);
    else if (IsResultShown())
        m_gameResultManage->SetPlayerRegame(player->LocalTablePos, player->iUserID);
}

void MatchMediator::HandleUpdateLevelNotice(ByteView pMsg) {
    const auto notice = XConvert::ToObject<PlayerUpdateLvdDef>(pMsg);
    if (const Handle<MatchPlayerNode> player = Seats().MyPlayer<MatchPlayerNode>()) {
        // The notice carries an award to be added, unlike the start and the result, which carry
        // whole balances.
        Credit(*player, notice.iAwardMoney);
        player->NowExp = notice.fNowExp;
        player->SyndDataToLobby();
    }
    if (IsResultShown())
        m_gameResultManage->ShowLevelUp(pMsg);
}

// The start of a game

void MatchMediator::AnnounceGame(const std::array<std::int64_t, 2>& money) {
    CMsgBox::ShareMsgBox().CloseDialog();
    // Held before the animation starts, so that the first turn cannot overtake it;
    // CallBack_GameStart releases.
    HoldMessages();
    m_matchLayer->GameStart();
    Seats().m_iTotalShootCount = 0;
    for (int seat = 0; seat < MatchTableItem::kSeatCount; ++seat) {
        if (const Handle<MatchPlayerNode> player = Seats().ServerPlayer<MatchPlayerNode>(seat)) {
            // The server's balance replaces the local one, and the time-out count starts again at
            // 0 for each game.
            player->iMoney = money[seat];
            player->TimeOutCount = 0;
            player->SyndDataToLobby();
        }
    }
}

void MatchMediator::CallBack_GameStart() {
    ReleaseMessages();
    BeginFreshGame();
}

void MatchMediator::RackBalls(std::span<const std::int8_t> rack) {
    // Touches neither flags nor panels, so it can also rack the balls again within a game.
    const std::vector<int> order(rack.begin(), rack.end());
    Physics().OneGameRestart(order);
    m_3DScene->OneGameStart();
}

void MatchMediator::LayOutGame(std::span<const std::int8_t> rack) {
    RackBalls(rack);
    // Turns are accepted from here on, but the opponent's moves wait until OpenTurn sets
    // m_turnIsOpen.
    m_gameIsLaidOut = true;
    m_turnIsOpen = false;
    m_matchLayer->Hide();
    m_gameMainUI->Show();
    UnbindControls();
}

void MatchMediator::RestoreBalls(const std::vector<BallPose>& poses, std::optional<FloatPair> placedCueBall) {
    // The index is the ball's id: poses[3] belongs to ball 3. The list must not be longer than the
    // set of balls. An empty list leaves the fresh rack as it is.
    for (int id = 0; id < std::ssize(poses); ++id) {
        BallListener& ball = *Physics().GetBallByID(id);
        ball.SetPose(poses[id]);
        ball.SyncToTargetImmediately();
        // A ball on the table is never booked as pocketed. One that is off it goes into the tray
        // only when the rules state accepts it.
        if (!ball.IsOnTable() && Seats().SetBallIntoPocket(id))
            m_3DScene->PutBallInTray(id);
    }
    if (!placedCueBall)
        return;
    // The pair holds x and z, and the height comes from the table: {0.3, -0.5} becomes (0.3,
    // BallHeight(), -0.5).
    const Vector3 place{(*placedCueBall)[0], Seats().Measures().BallHeight(), (*placedCueBall)[1]};
    BallListener& cueBall = Physics().Table().CueBall();
    // Comes after the poses, so this place wins over the one the list gave the cue ball.
    cueBall.ResetWhiteBall(place, true);
    cueBall.SyncToTargetImmediately();
    Log::Info("HandleAgainLogin whiteball pos = ({:.7f}, {:.7f}, {:.7f})", place.x, place.y, place.z);
}

void MatchMediator::RestoreAim(FloatPair direction, FloatPair spin, float power) {
    // The answer of SetAimDir is not used: no messages are held here, unlike for an aim that
    // arrives during a turn.
    Stick().SetAimDir({direction[0], 0, direction[1]}, false, false);
    Stick().SetPowerPercent(power);
    m_ballSideLayer->SetSide(spin[0], spin[1]);
}

// The end of a game

void MatchMediator::ConcludeGame(ByteView pMsg, const Outcome& outcome) {
    MatchTableItem& table = Seats();
    // Held until GAME_RESULT_REAL_SHOW, so nothing new is built while the table is still visible
    // behind the coming result.
    HoldMessages();
    CMsgBox::ShareMsgBox().CloseDialog();
    // Without the first test, a game with no winner (-1) would count as won by a player whose own
    // seat is negative too.
    const bool won = outcome.winner >= 0 && outcome.winner == table.MyServerTablePos;
    BLD_PlayerNode::AddGameInfoByGaming(GlobeData::GetInstance().m_pKinetUserLoginData.iGameID, won,
                                        won ? table.BasePoint : 0);
    // Copied, because pMsg is only a view of the message's bytes.
    table.m_msgResult_orgMsg.assign(pMsg.begin(), pMsg.end());
    for (int seat = 0; seat < MatchTableItem::kSeatCount; ++seat) {
        if (const Handle<MatchPlayerNode> player = table.ServerPlayer<MatchPlayerNode>(seat)) {
            // With winner 1, both seats gain a game and only seat 1 gains a win; with winner -1
            // neither does. The money is again a whole balance.
            player->iMoney = outcome.money[seat];
            ++player->AllNum;
            player->WinNum += seat == outcome.winner ? 1 : 0;
            player->SyndDataToLobby();
        }
    }
    // EndPlay leaves the main display alone, so its timer and shot controls are stopped here. The
    // display itself stays up until the result is really shown.
    m_gameMainUI->StopPlayerTimer();
    m_gameMainUI->ShowShootControll(false);
    EndPlay();
    m_gameResultManage->Show();
}

void MatchMediator::ContinueAs(int afterGame, const std::string& strType) {
    if (afterGame == AfterGame::kStay) {
        // Readiness from the last game must be gone before Rematch shows the seats again.
        Seats().ClearReadyState();
        m_gameResultManage->Hide();
        if (strType == "regame") {
            Rematch();
        } else {
            ShowLoadingTip();
            AG_SendMsg::GetInstance()->SendLeaveTableReq(LeaveState::kChangeTable);
        }
    } else if (afterGame == AfterGame::kUnseated) {
        // The server no longer holds a seat for the player, so the local one is given up before a
        // new one is asked for.
        Seats().LeaveTable();
        m_gameResultManage->Hide();
        SitAtAnyTable();
    } else if (afterGame == AfterGame::kTooRich) {
        CloseAndQuit(Tips::higherGold, QuitType::QT_QUIT_GAME);
    } else {
        // Every value not named above ends here, so a caller must deal with kTooPoor before
        // calling.
        QuitGame();
    }
}

void MatchMediator::Rematch() {
    m_matchLayer->Show();
    for (int localSeat = 0; localSeat < MatchTableItem::kSeatCount; ++localSeat)
        m_matchLayer->AddPlayerNode(localSeat);
    // If MinStartNum is 2 and the opponent has gone, no ready request is sent and the matching
    // screen just waits.
    if (Seats().GetTablePlayerNum() >= Seats().MinStartNum)
        AG_SendMsg::GetInstance()->SendReadyReq();
}

void MatchMediator::SitAtAnyTable() {
    ShowLoadingTip();
    AG_SendMsg::GetInstance()->SendSitReq();
}

void MatchMediator::TryGetAlms() {
    // The answer comes back as HANDLE_GET_RELIEF.
    ShowLoadingTip();
    BaseHttpSendMsg::SendGetRelief();
}

void MatchMediator::HandleGetRelief(ByteView msgByte) {
    const std::optional<GetReliefRes> relief = ReadRelief(msgByte);
    if (!relief) {
        CloseAndQuit(Tips::lackOfGoldGet, QuitType::QT_QUIT_GAME_NO_MONEY);
        return;
    }
    CMsgBox::ShareMsgBox().CloseDialog();
    // The player is seated only after the animation, and the callback is tied to the life of this
    // controller.
    m_gameAniLayer->ShowGetRelief(relief->iRelieMoney, WhileAlive(this, [] { SitAtAnyTable(); }));
    FactoryPlayerNode& player = *GDUtil::myPlay();
    // The grant is added locally at once, and the refresh request below asks the server for the
    // user's data as well.
    Credit(player, relief->iRelieMoney);
    player.iRemainReliefTimes = relief->iLeftRelieNum;
    AG_SendMsg::GetInstance()->SendRefreshUserInfo(1);
}

void MatchMediator::AskToLeave() {
    CMsgBox& box = CMsgBox::ShareMsgBox();
    box.Show(GlobeText::GetBaseText(Tips::backTip), MsgBoxType::MESSAGE_ASK, WhileAlive(this, [this] { QuitGame(); }));
    // Set on the box that Show has just put up.
    box.SetMsgBoxBtnName(GetTraits().leaveCaption, "", "");
}

// Chat

void MatchMediator::HandleFaceAni(const FaceChatMsgDef& chat) {
    // Chat counts seats from 0, so PlayerAt, which subtracts 1, would pick the wrong player.
    const Handle<MatchPlayerNode> sender = Seats().ServerPlayer<MatchPlayerNode>(chat.SenderPos);
    const Handle<MatchPlayerNode> receiver = Seats().ServerPlayer<MatchPlayerNode>(chat.ReceiverPos);
    if (!sender)
        return;
    switch (chat.ChatType) {
    case GameChatType::Quick: m_chatAniLayer->ShowChatQuickWord(sender->LocalTablePos, chat.ChatIndex); break;
    case GameChatType::Emoji: m_chatAniLayer->ShowChatFaceAni(sender->LocalTablePos, chat.ChatIndex); break;
    // A thrown face flies from one head to the other, so it needs a receiver other than the
    // sender. The two kinds above ignore the receiver.
    case GameChatType::PlayerDetailEmoji:
        if (receiver && chat.ReceiverPos != chat.SenderPos)
            m_faceAniLayer->ShowFaceAni(chat.ChatIndex, m_gameMainUI->GetPlayerHeadPos(sender->LocalTablePos),
                                        m_gameMainUI->GetPlayerHeadPos(receiver->LocalTablePos));
        break;
    default: Log::Error("unsupported chat type: {}", static_cast<int>(chat.ChatType));
    }
}

void MatchMediator::ShowPlayerDetailInfo(int iLocalTablePos) {
    m_gameMainUI->ShowMainMenu(false);
    m_playerDetailInfoLayer->Show(iLocalTablePos);
}

void MatchMediator::CallBack_SendFaceAni(int iFaceId, int iLocalTablePos) {
    m_playerDetailInfoLayer->Hide();
    // Nothing is drawn here; faces and words appear only when HandleFaceAni gets a chat message.
    AG_SendMsg::GetInstance()->SendFaceAniReq(iFaceId, iLocalTablePos);
}

void MatchMediator::CallBack_ChatQuickWord(int iSoundIndex) {
    m_chatLayer->Hide();
    AG_SendMsg::GetInstance()->SendQuickChatReq(iSoundIndex, "");
}

void MatchMediator::CallBack_ChatFaceAni(int iFaceIndex) {
    m_chatLayer->Hide();
    AG_SendMsg::GetInstance()->SendFaceChatReq(iFaceIndex);
}

} // namespace billiards
