#include "match/controller/MatchConnection.h"

#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/wire/XConvert.h"
#include "lobby/table/AG_GameDefine.h"
#include "lobby/table/AG_SendMsg.h"
#include "match/scene/MatchScene.h"
#include "match/state/MatchDefine.h"
#include "match/state/MatchPlayerNode.h"
#include "resources/msgbox/CMsgBox.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/text/GlobeText.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr int kRetryCountDownSeconds = 3;
/// After this long in the background a connection no longer counts as alive.
constexpr float kStaleConnectionSeconds = 5;
/// After this long, the other game is taken to have let go of the account.
constexpr float kStaleBlockSeconds = 10;

} // namespace

void MatchConnection::HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) {
    if (MustQuitType != QuitType::QT_NONE || HandleMatchMsg(iMsgType, pMsg))
        return;
    if (iMsgType == FactoryMessage::COMMON_KICKOUT_MSG) {
        NoteKickOut(XConvert::ToObject<CommonClientResDef>(pMsg).iResult);
    } else if (iMsgType == FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG) {
        if (const int servers = XConvert::ToObject<CenterServerResDef>(pMsg).iNum; servers >= -2 && servers <= 0)
            MustQuitType = QuitType::QT_QUIT_GAME;
    } else if (iMsgType == FactoryMessage::AUTHEN_RES_MSG && !NoteAuthenRes(XConvert::ToObject<AuthenResDef>(pMsg))) {
        return;
    }
    BaseGameLogicMediator::HandleNetMsg(iMsgType, pMsg, strSocketDispatcherKey);
}

void MatchConnection::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    Log::Info("{}.HandleInsideMsg strMsgType={}", m_name, strMsgType);
    if (MustQuitType != QuitType::QT_NONE || HandleMatchEvent(strMsgType, msgContent))
        return;
    if (strMsgType == SocketStatus::kLinkSuccess) {
        // A retry is not over yet: a server that accepts and hangs up at once would have it retry for ever.
        m_bSocketFirstSuccess = true;
    } else if (strMsgType == SocketStatus::kError || strMsgType == SocketStatus::kNotLink ||
               strMsgType == AG_GameDefine::TEST_NET_DELAY_TOO_LONG) {
        HandleConnectionFailure();
    } else if (strMsgType == GameDefine::EXIT) {
        // Either answer quits: no other key works any more.
        MustQuitType = QuitType::QT_QUIT_GAME;
        CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::connectFail), MsgBoxType::MESSAGE_ASK, PendingQuit(),
                                    PendingQuit());
    } else {
        BaseGameLogicMediator::HandleInsideMsg(strMsgType, msgContent);
    }
}

void MatchConnection::NoteKickOut(int result) {
    if (result == CommonClientResDef::kBackToLogin)
        MustQuitType = QuitType::QT_QUIT_TO_LOGIN;
    else if (result != CommonClientResDef::kOnlyWarns)
        MustQuitType = QuitType::QT_QUIT_GAME;
}

bool MatchConnection::NoteAuthenRes(const AuthenResDef& reply) {
    if (reply.ErrorCode <= 0) {
        // The server has taken the player back, which is what the retry was for.
        m_bRetryConnect = false;
        return true;
    }
    if (reply.ErrorCode == AuthenResDef::kInOtherGame) {
        if (FollowToOtherServer(reply))
            return false;
        m_msgAuthenWhenBlock = reply;
    }
    const bool toLogin = reply.ErrorCode == AuthenResDef::kLoggedInElsewhere;
    MustQuitType = toLogin ? QuitType::QT_QUIT_TO_LOGIN : QuitType::QT_QUIT_GAME;
    return true;
}

bool MatchConnection::FollowToOtherServer(const AuthenResDef& reply) {
    GlobeData& globe = GlobeData::GetInstance();
    std::vector<HttpRoomTypeInfo> rooms;
    std::vector<HttpServerInfo> servers;
    globe.GetOneGameRoomInfo(m_gameId, rooms, servers);
    const auto server = std::ranges::find(servers, reply.CenterServerID, &HttpServerInfo::iServerID);
    if (server == servers.end())
        return false;
    globe.SetEnterServerInfo(*server);
    globe.SetBlockServerID(reply.ServerID);
    ClearAll(true);
    ShowLoadingTip();
    m_bRetryConnect = true;
    // The new transport connects by itself. Emptying its queues, as a retry does, would lose its link event.
    MatchScene::Instance->ChangeServer();
    return true;
}

void MatchConnection::HandleConnectionFailure() {
    if (m_bEnterBackGround) {
        if (!m_bEnterBackGroundDisConnect)
            TryCloseConnet_OnBackGround(false);
    } else if (!m_bSocketFirstSuccess || m_bRetryConnect) {
        MustQuitType = QuitType::QT_QUIT_GAME;
        CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::networkException), MsgBoxType::MESSAGE_WORNING,
                                    PendingQuit());
    } else {
        ClearAll(true);
        // What a line that has only gone quiet may still deliver would close the tip, and with it the retry.
        HoldMessages();
        CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::networkUnstable), MsgBoxType::MESSAGE_TIP_TIMER,
                                    WhileAlive(this, [this] { RetryConnect(); }), {}, false, kRetryCountDownSeconds);
    }
}

void MatchConnection::RetryConnect() {
    m_bRetryConnect = true;
    Reconnect();
}

void MatchConnection::Reconnect() {
    ClearAll(true);
    ShowLoadingTip();
    // This closes at once and connects a frame later, so all that is queued now is of the old connection.
    InsideMsgUtil::SendInsideMsg(MatchDefine::TRY_CONNECT);
    if (const Handle<IDispatcher> transport = DispatcherUtil::GetDispatcher(GDUtil::globalParams()->m_strMainKey))
        transport->CleanAllMsg();
    ReleaseMessages();
}

void MatchConnection::CallBack_OnBackGround() {
    m_bEnterBackGround = true;
    m_bEnterBackGroundDisConnect = false;
    if (!IsResultShown())
        TryCloseConnet_OnBackGround(true);
}

void MatchConnection::TryCloseConnet_OnBackGround(bool bSendCloseMsg) {
    if (!m_bEnterBackGround)
        return;
    m_bEnterBackGroundDisConnect = true;
    ClearAll(true);
    ShowLoadingTip();
    if (bSendCloseMsg)
        InsideMsgUtil::SendInsideMsg(MatchDefine::CLOSE_CONNECT);
}

void MatchConnection::CallBack_OnForeGround(float fDetlaTime) {
    if (!std::exchange(m_bEnterBackGround, false))
        return;
    if (fDetlaTime >= kStaleBlockSeconds)
        m_msgAuthenWhenBlock.reset();
    if (MustQuitType != QuitType::QT_NONE) {
        CarryOutQuit();
    } else if (m_bEnterBackGroundDisConnect || fDetlaTime >= kStaleConnectionSeconds) {
        m_bRetryConnect = false;
        Reconnect();
    }
}

void MatchConnection::CloseAndQuit(Tips warning, QuitType quit) {
    InsideMsgUtil::SendInsideMsg(MatchDefine::CLOSE_CONNECT);
    MustQuitType = quit;
    CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(warning), MsgBoxType::MESSAGE_WORING_TIMER, PendingQuit());
}

SEL_MenuHandler MatchConnection::PendingQuit() {
    return WhileAlive(this, [this] { CarryOutQuit(); });
}

void MatchConnection::CarryOutQuit() {
    if (MustQuitType == QuitType::QT_QUIT_GAME_NO_MONEY)
        QuitGameWithNoMoney();
    else if (MustQuitType == QuitType::QT_QUIT_TO_LOGIN)
        QuitGameToLogin();
    else
        QuitGame();
}

KinetBackCocosDataDef MatchConnection::QuitRecord() const {
    if (!m_msgAuthenWhenBlock)
        return AppBackCocosManager::CreateCommData();
    KinetBackCocosDataDef record = AppBackCocosManager::CreateBlockGameData();
    record.iBlockGameID = m_msgAuthenWhenBlock->GameID;
    record.iBlockCenterServerID = m_msgAuthenWhenBlock->CenterServerID;
    record.iBlockServerID = m_msgAuthenWhenBlock->ServerID;
    return record;
}

void MatchConnection::QuitToHost(KinetBackCocosDataDef record) {
    AppBackCocosManager::SyncBaseUserBackData(record, GDUtil::myPlay());
    AppBackCocosManager::QuitGameWithData(std::move(record));
}

void MatchConnection::QuitGameToLogin() {
    // The login record's balances are those of the start; the own player has the servers' latest.
    KinetBackCocosDataDef record = GlobeData::GetInstance().GetKinetBackCocosData();
    record.iBackScene = AppBackCocosManager::BS_QUIT_TO_LOGIN;
    AppBackCocosManager::SyncBaseUserBackData(record, GDUtil::myPlay());
    AppBackCocosManager::QuitGameWithData(std::move(record));
}

void MatchConnection::QuitGameWithNoMoney() {
    BackToLobby(AppBackCocosManager::CreateNoMoneyData());
}

void MatchConnection::BackToLobby(KinetBackCocosDataDef data) {
    GDUtil::MyPlay<MatchPlayerNode>()->m_dataBackLobby->data = std::move(data);
    // The switch takes some frames, in which no message may build the table up again.
    if (MustQuitType == QuitType::QT_NONE)
        MustQuitType = QuitType::QT_QUIT_GAME;
    ClearAll(true);
    MatchScene::BackToLobby();
}

void MatchConnection::ShowLoadingTip() {
    CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::loading), MsgBoxType::MESSAGE_TIP_ANI);
}

void MatchConnection::HoldMessages() {
    AG_SendMsg::GetInstance()->LockMsg();
}

void MatchConnection::ReleaseMessages() {
    AG_SendMsg::GetInstance()->UnLockMsg();
}

} // namespace billiards
