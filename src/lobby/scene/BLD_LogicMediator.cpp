/*
 * Turns the lobby service's replies into stored data and panel updates, and carries out the moves
 * between panels. The lobby waits for two replies in a row: the room list, and then the player's
 * statistics if this process does not have them yet. FinishWaiting ends that wait, while
 * FailWaiting ends it with a warning that leads out to the host. The panels are reached through
 * handles that the scene must have set before replies or moves arrive.
 */
#include "lobby/scene/BLD_LogicMediator.h"

#include "engine/core/Log.h"
#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/XConvert.h"
#include "lobby/kit/BLD_LoadingLayer.h"
#include "lobby/kit/BLD_RuleLayer.h"
#include "lobby/kit/BLD_SetLayer.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/panels/BLD_LobbyLayer.h"
#include "lobby/panels/BLD_LobbyPlayerInfo.h"
#include "lobby/panels/BLD_RoomListLayer.h"
#include "lobby/panels/RoomChoice.h"
#include "lobby/player/BLD_PlayerNode.h"
#include "resources/msgbox/CMsgBox.h"
#include "shell/data/AppInfo.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/host/AppBehaviorDefine.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "shell/text/GlobeText.h"

namespace billiards {
namespace {

/// The requests that the lobby waits for.
bool IsVitalRequest(int type) {
    // The online counts, the third reply handled here, are not vital: if they fail, no box appears
    // and the lobby goes on.
    return type == HttpMsgType::HANDLE_ALL_SERVER || type == HttpMsgType::HANDLE_USER_GAME_INFO;
}

bool IsRequestFailure(std::string_view event) {
    return event == SocketStatus::kNotLink || event == SocketStatus::kError ||
           event == GameDefine::HTTP_NET_STATUS_ERROR || event == GameDefine::HTTP_NO_DISPATCHER;
}

// Serves the log line of HandleInsideMsg. Content that is neither a SocketDetailInfo nor a string
// gives an empty text.
std::string ContentText(const MsgContent& content) {
    if (const auto* detail = content.As<SocketDetailInfo>())
        return detail->errorContent;
    const auto* text = content.As<std::string>();
    return text ? *text : std::string();
}

// The record is completed before it is moved away, so the two calls cannot change places.
void QuitToHost(KinetBackCocosDataDef record) {
    AppBackCocosManager::SyncBaseUserBackData(record, GDUtil::myPlay());
    AppBackCocosManager::QuitGameWithData(std::move(record));
}

} // namespace

std::unique_ptr<BLD_LogicMediator> BLD_LogicMediator::s_bldLogicInstance;

BLD_LogicMediator& BLD_LogicMediator::GetInstance() {
    // After DestoryInstance the next call builds a fresh mediator with empty handles, so a
    // reference must not be kept beyond that point.
    if (!s_bldLogicInstance)
        s_bldLogicInstance = std::make_unique<BLD_LogicMediator>();
    return *s_bldLogicInstance;
}

void BLD_LogicMediator::HandleNetMsg(int iMsgType, ByteView pMsg, const std::string&) {
    // Other message types leave before parsing, as their bytes need not start with a CommonRes.
    if (!IsVitalRequest(iMsgType) && iMsgType != HttpMsgType::HANDLE_GET_ROOM_ONLINE_NUM)
        return;
    // Each read moves the offset on. CommonRes comes first; behind it lies a CommonError if
    // iResult is not 0, and otherwise the body that the handlers go on reading.
    std::size_t offset = 0;
    if (XConvert::ToObject<CommonRes>(pMsg, offset).iResult != 0) {
        if (IsVitalRequest(iMsgType))
            FailWaiting(XConvert::ToObject<CommonError>(pMsg, offset).szEorrContent);
    } else if (iMsgType == HttpMsgType::HANDLE_ALL_SERVER) {
        HandleRoomInfo(pMsg, offset);
    } else if (iMsgType == HttpMsgType::HANDLE_USER_GAME_INFO) {
        HandleUserGameInfo(pMsg, offset);
    } else {
        HandleOnlineNums(pMsg, offset);
    }
}

void BLD_LogicMediator::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    Log::Info("BLD_LogicMediator.HandleInsideMsg {} {}", strMsgType, ContentText(msgContent));
    if (IsRequestFailure(strMsgType)) {
        // A failure without a SocketDetailInfo, or one of a request that is not vital, leaves only
        // the log line above.
        if (const auto* detail = msgContent.As<SocketDetailInfo>(); detail && IsVitalRequest(detail->reqType))
            FailWaiting(GlobeText::GetBaseText(Tips::networkException));
    } else if (strMsgType == GameDefine::BUY_SUCC) {
        m_lobbyMainUI->RefreshMoney();
        m_roomListLayer->RefreshMoney();
        Warn(Tips::paySuccess);
    }
}

void BLD_LogicMediator::HandleRoomInfo(ByteView pMsg, std::size_t offset) const {
    // The counts say how much follows, and the lists must be read in wire order. With iRoomTypeNum
    // 2 and iServerNum 5, two room types come first and then five servers.
    const auto counts = XConvert::ToObject<RoomInfoRes>(pMsg, offset);
    GlobeData& data = GlobeData::GetInstance();
    data.m_vcRoomTypeInfo = XConvert::ToList<HttpRoomTypeInfo>(pMsg, offset, counts.iRoomTypeNum);
    data.m_vcServerInfo = XConvert::ToList<HttpServerInfo>(pMsg, offset, counts.iServerNum);
    // Changes the stored list in place, so it has to happen before FinishWaiting calls the lobby
    // layer.
    for (HttpRoomTypeInfo& room : data.m_vcRoomTypeInfo)
        RoomChoice::FillEmptyLimits(room);

    // The flag is static: once the statistics have arrived, a later room list ends the wait
    // without a second request.
    if (BLD_PlayerNode::IsHaveGameInfo)
        FinishWaiting();
    else
        BaseHttpSendMsg::SendGetOneUserGameInfoReq();
}

void BLD_LogicMediator::HandleUserGameInfo(ByteView pMsg, std::size_t offset) const {
    const int count = XConvert::ToObject<GetOneUserGameInfoResDef>(pMsg, offset).iSize;
    for (const OneUserGameInfoDef& game : XConvert::ToList<OneUserGameInfoDef>(pMsg, offset, count))
        BLD_PlayerNode::AddGameInfo(game);
    // Set even when the list was empty. A player with no statistics has then been answered too,
    // and HandleRoomInfo does not ask again.
    BLD_PlayerNode::IsHaveGameInfo = true;
    RecordBehavior(BLD_Define::HTTP_OK);
    FinishWaiting();
}

void BLD_LogicMediator::HandleOnlineNums(ByteView pMsg, std::size_t offset) const {
    const int count = XConvert::ToObject<GetRoomOnLineNumResDef>(pMsg, offset).iSize;
    // The counts are all stored first, so that the panel needs only one refresh.
    for (const RoomOnLineNumDef& server : XConvert::ToList<RoomOnLineNumDef>(pMsg, offset, count))
        BLD_RoomListLayer::SetOnlineNum(server);
    m_roomListLayer->RefreshOnlineNum();
}

void BLD_LogicMediator::FinishWaiting() const {
    // Close first: the lobby layer may answer with a box of its own.
    CMsgBox::ShareMsgBox().CloseDialog();
    m_lobbyMainUI->CallBack_GetRoomInfo();
}

// The lobby layer is called on failure as well, to end its wait. The warning comes after it,
// because a box opened by the layer could otherwise replace the one whose button runs QuitGame.
void BLD_LogicMediator::FailWaiting(std::string text) const {
    m_lobbyMainUI->CallBack_GetRoomInfo();
    Warn(std::move(text), QuitGame);
}

void BLD_LogicMediator::ShowLobby() {
    if (GDUtil::MyPlay<BLD_PlayerNode>()->IsBackFromMatch()) {
        // The player has just left the server that the host named, and wants to choose now.
        BDirectEnterRoom = false;
        GlobeData::GetInstance().m_pKinetUserLoginData.iServerIP = 0;
    }
    // The flag is inverted: direct entry passes false. It has to be read after the block above,
    // which may have just turned it off.
    m_lobbyMainUI->Show(!BDirectEnterRoom);
}

void BLD_LogicMediator::ShowRoomList(int iGameID) const {
    // The lobby hides only once the list reports success, so a game without rooms leaves the
    // player where they were.
    if (m_roomListLayer->ShowGameRoomList(iGameID, true)) {
        m_lobbyMainUI->HideToShowRoom();
    } else {
        BLD_SoundManage::PlayBtnSound();
        Warn(Tips::maintenance);
    }
}

void BLD_LogicMediator::QuitRoomList() const {
    m_lobbyMainUI->ShowFromRoom();
    m_roomListLayer->BackToLobby();
}

void BLD_LogicMediator::ShowPlayerInfo() const {
    m_playerInfoLayer->Show();
}

void BLD_LogicMediator::ShowSet() const {
    m_setLayer->Show();
}

void BLD_LogicMediator::ShowRule(int iGameID) const {
    // The handle is empty when the scene found no rules asset.
    if (m_ruleLayer)
        m_ruleLayer->Show(iGameID);
}

bool BLD_LogicMediator::EnterGame(int iGameID) {
    // This test must come first, since the choice below treats whatever is not snooker as
    // eight-ball.
    if (!IsBilliardsGame(iGameID)) {
        Warn(Tips::maintenance);
        return false;
    }
    BLD_LoadingLayer::Instance->ShowWhenChangeScene(iGameID == BLD_Define::kSnooker ? ShowType::ST_SNOOKER
                                                                                    : ShowType::ST_8BALL);
    // True means that the loading layer has been told to switch, not that the new scene is ready.
    return true;
}

void BLD_LogicMediator::QuitGame() {
    QuitToHost(AppBackCocosManager::CreateCommData());
}

void BLD_LogicMediator::QuitGameWithNoMoney() {
    QuitToHost(AppBackCocosManager::CreateNoMoneyData());
}

void BLD_LogicMediator::Warn(std::string text, SEL_MenuHandler onConfirm) {
    CMsgBox::ShareMsgBox().Show(std::move(text), MsgBoxType::MESSAGE_WORNING, std::move(onConfirm));
}

void BLD_LogicMediator::Warn(Tips tip, SEL_MenuHandler onConfirm) {
    Warn(GlobeText::GetBaseText(tip), std::move(onConfirm));
}

// Adds the lobby's behaviour type, the app version and the agent's tag, so that callers name only
// what happened.
void BLD_LogicMediator::RecordBehavior(BLD_Define::BHV value, int detail, const std::string& text) {
    BaseHttpSendMsg::SendRecordGameState(BLD_Define::BLD_BEHAVIOR_TYPE, value, 0, AppInfo::GetAppVersion_Int(), detail,
                                         text, AppBehaviorDefine::GetAgentShortTag());
}

} // namespace billiards
