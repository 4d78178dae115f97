/*
 * Runs the lobby's front page and the steps it takes on opening. Show decides in
 * m_waitEvent_OnShowing what must come first: a server named by the host, missing rooms or
 * statistics, or nothing. ActOnWaitEvent then carries out that step, from OnTimer once the opening
 * clip ends, or straight away when the layer is hidden. CallBack_GetRoomInfo clears a wait for
 * data and moves on. With nothing left to wait for, the layer enters a room directly if asked, or
 * else acts on the match's quit record. A failed entry ends in GiveUpDirectEntry, which makes the
 * page appear and restarts the timer.
 */
#include "lobby/panels/BLD_LobbyLayer.h"

#include "engine/animation/clip/Animation.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/kit/BLD_RuleLayer.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/panels/BLD_LobbyText.h"
#include "lobby/panels/BLD_LobbyTip.h"
#include "lobby/panels/BLD_RoomListLayer.h"
#include "lobby/player/BLD_PlayerNode.h"
#include "lobby/scene/BLD_LogicMediator.h"
#include "resources/avatars/HeadIcon.h"
#include "resources/msgbox/CMsgBox.h"
#include "resources/packs/AssetUtil.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "shell/scene/AssetGroup.h"
#include "shell/text/GlobeText.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr float kMenuClipSpeed = 2.5f;
constexpr float kNineBallTipSeconds = 2;
/// Two frames, in which the waiting tip gets on the screen.
constexpr float kEnterDelaySeconds = 2.0f / 60;
/// The position, among the sorted room types, of the one that is entered directly.
constexpr std::size_t kDirectRoom = 2;
constexpr int kGamesToUnlockSnooker = 2;
constexpr int kMatchErrorReport = 1;

BLD_LogicMediator& Mediator() {
    return BLD_LogicMediator::GetInstance();
}

std::shared_ptr<BLD_BackLobbyData> HandOver() {
    return GDUtil::MyPlay<BLD_PlayerNode>()->GetBackLobbyData();
}

void ShowWaitingTip() {
    CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::loading), MsgBoxType::MESSAGE_TIP);
}

// Takes the message out as it is sent, so a later Show does not report it again.
void ReportMatchError() {
    if (const auto handOver = HandOver(); handOver && !handOver->strExceptionMsg.empty())
        BaseHttpSendMsg::SendExceptionData(kMatchErrorReport, std::exchange(handOver->strExceptionMsg, {}),
                                           handOver->strExInfo);
}

// Without an eight-ball record snooker stays locked; one game played is too few, two are enough.
bool IsSnookerUnlocked() {
    const OneUserGameInfoDef* eightBall = BLD_PlayerNode::GetGameInfo(BLD_Define::kEightBall);
    return eightBall && eightBall->iAllGameNum >= kGamesToUnlockSnooker;
}

/// Leads the player to the unfinished game that still holds him, if the lobby knows its server.
void EnterBlockingGame(const KinetBackCocosDataDef& record) {
    if (!BLD_LogicMediator::IsBilliardsGame(record.iBlockGameID))
        return;
    GlobeData& data = GlobeData::GetInstance();
    std::vector<HttpRoomTypeInfo> rooms;
    std::vector<HttpServerInfo> servers;
    data.GetOneGameRoomInfo(record.iBlockGameID, rooms, servers);
    // The record names the server by its id; if the list lacks it, the function stops before it
    // writes to the shared data.
    const auto server = std::ranges::find(servers, record.iBlockCenterServerID, &HttpServerInfo::iServerID);
    if (server == servers.end())
        return;
    // Server, block id and money limits go into GlobeData before EnterGame, which is passed only
    // the game's id.
    data.SetEnterServerInfo(*server);
    data.SetBlockServerID(record.iBlockServerID);

    const auto found = std::ranges::find(rooms, server->iRoomID, &HttpRoomTypeInfo::iRoomID);
    // An unknown room does not stop the entry; its limits are then those of a default
    // HttpRoomTypeInfo.
    const HttpRoomTypeInfo room = found == rooms.end() ? HttpRoomTypeInfo() : *found;
    data.m_pKinetUserLoginData.szRoomMinLimitedMoney = room.szMinMoneyLimit;
    data.m_pKinetUserLoginData.szRoomMaxLimitedMoney = room.szMaxMoneyLimit;
    BLD_LogicMediator::EnterGame(record.iBlockGameID);
}

void OpenShop() {
    Log::Error("no shop, this is obsoleted");
}

void AskToLeave() {
    BLD_SoundManage::PlayBtnSound();
    CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::backTip), MsgBoxType::MESSAGE_ASK,
                                BLD_LogicMediator::QuitGame);
    CMsgBox::ShareMsgBox().SetMsgBoxBtnName("8ball_btn_yellow_out", "", "");
}

/// Acts on the match's quit record, once.
void HandleHandOver() {
    const auto handOver = HandOver();
    // Emptying the record while taking it keeps the next opening from acting on it again.
    const auto record = handOver ? std::exchange(handOver->data, std::nullopt) : std::nullopt;
    if (!record)
        return;
    switch (record->iBackEventType) {
    case AppBackCocosManager::ET_NO_MONEY: OpenShop(); break;
    case AppBackCocosManager::ET_BLOCK_GAME: EnterBlockingGame(*record); break;
    case AppBackCocosManager::ET_MSG_BOX_WARNING:
    case AppBackCocosManager::ET_START_ERR: BLD_LogicMediator::Warn(record->szBackEventValue); break;
    default: break;
    }
}

} // namespace

void BLD_LobbyLayer::OnCreate() {
    m_goMenuLayer = Part("Menu_Layer");
    m_textMoney = Part<Text>("Player_Info/MoneyInfo/num_jb");
    m_goDisTouchLayer = Part("BtnDisTouch");
    m_animation = GetNode().GetComponent<Animation>();
    for (AnimationState& state : m_goMenuLayer->GetComponent<Animation>()->States())
        state.speed = kMenuClipSpeed;
    BindButtons();

    const Handle<Node> tip = AssetUtil::GetNode(AssetGroup::kScene, "bld_lobby_tip")->Clone();
    tip->SetName("Tip");
    TransformUtil::setChildParent(Part("Games/btn_9ball"), tip);
    m_tipWait9Ball = tip->AddComponent<BLD_LobbyTip>();

    const FactoryPlayerNode& me = *GDUtil::myPlay();
    Part<Text>("Player_Info/nick_name")->SetText(CommonMethod::GetHideNickName(me.szNickName));
    Part<HeadIcon>("Player_Info/HeadIcon_Mask")->SetHeadIconInfo(me.iUserID, me.szShowUrl);
}

void BLD_LobbyLayer::BindButtons() {
    BindButton("BtnMenu", [this] {
        BLD_SoundManage::PlayBtnSound();
        SetMenu(!m_goMenuLayer->IsActive());
    });
    // BtnMenu is bound apart from these, since it toggles the menu instead of closing it.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Player_Info/BtnHeadIcon", [] { Mediator().ShowPlayerInfo(); }},
        {"Player_Info/MoneyInfo/btn_shop", OpenShop},
        {"Menu_Layer/btn_set", [] { Mediator().ShowSet(); }},
        {"Menu_Layer/btn_rule", [] { Mediator().ShowRule(BLD_RuleLayer::kLastShownGame); }},
        {"Menu_Layer/btn_exit", AskToLeave},
        {"Games/btn_8ball", [this] { OnClick_Game(BLD_Define::CLICK_8BALL); }},
        {"Games/btn_snooker", [this] { OnClick_Game(BLD_Define::CLICK_SNOOKER); }},
        {"Games/btn_9ball", [this] { OnClick_Game(BLD_Define::CLICK_9BALL); }},
    };
    // Each of these closes the menu before acting. The action is copied into the listener because
    // the table is gone when BindButtons returns.
    for (const auto& [path, action] : actions) {
        BindButton(path, [this, action = action] {
            SetMenu(false);
            action();
        });
    }
}

void BLD_LobbyLayer::Show(bool bShow) {
    BLD_SoundManage::PlayEffectSound("sound_8ball_tolobby");
    if (bShow)
        Appear();
    else
        Hide();
    ReportMatchError();
    // For a visible layer Appear has already started the timer, but it fires only after the clip's
    // length, so OnTimer finds the decision made here.
    DecideWhatToWaitFor();
    // A hidden layer has no opening clip to wait for.
    if (!IsShown())
        ActOnWaitEvent();
}

void BLD_LobbyLayer::Appear() {
    GetNode().SetActive(true);
    RefreshMoney();
    StartTimer(PlayClip("8ball_anim_eff_cut_003"));
}

// The timer is stopped so that OnTimer cannot lift the touch blocker or take an opening step
// during the fade. The blocker then stays up until the page has appeared again.
void BLD_LobbyLayer::HideToShowRoom() {
    BLD_SoundManage::PlayEffectSound("sound_8ball_toroom");
    StopTimer();
    PlayClip("8ball_anim_eff_cut_001");
}

float BLD_LobbyLayer::PlayClip(std::string_view name) {
    // Lifted again by OnTimer; only Appear starts a timer with the returned length.
    m_goDisTouchLayer->SetActive(true);
    m_animation->SetClip(name);
    m_animation->Play();
    m_animation->Sample();
    return m_animation->GetClip()->Length();
}

void BLD_LobbyLayer::SetMenu(bool bShow) const {
    m_goMenuLayer->SetActive(bShow);
}

void BLD_LobbyLayer::RefreshMoney() const {
    m_textMoney->SetText(CommonMethod::MoneyString(GDUtil::myPlay()->iMoney, MoneyFormat::kCompact));
}

void BLD_LobbyLayer::DecideWhatToWaitFor() {
    using enum WaitEvent_OnShowing;
    const GlobeData& data = GlobeData::GetInstance();
    m_waitEvent_OnShowing = WES_NONE;
    // A named server wins over missing data: no request goes out before its entry has been tried.
    if (data.m_pKinetUserLoginData.iServerIP != 0)
        m_waitEvent_OnShowing = WES_BLOCK_GAME;
    else if (RequestMissingRoomInfo())
        m_waitEvent_OnShowing = WES_GET_ROOM_INFO;
}

// At most one request goes out per call: statistics are asked for only when eight-ball rooms are
// already known.
bool BLD_LobbyLayer::RequestMissingRoomInfo() {
    if (GlobeData::GetInstance().FindAllRoomInfo(BLD_Define::kEightBall, 1).empty())
        BaseHttpSendMsg::SendHttpRoomInfoReq();
    else if (!BLD_PlayerNode::IsHaveGameInfo)
        BaseHttpSendMsg::SendGetOneUserGameInfoReq();
    else
        return false;
    return true;
}

void BLD_LobbyLayer::OnTimer() {
    m_goDisTouchLayer->SetActive(false);
    ActOnWaitEvent();
}

// A wait for data only shows the tip; CallBack_GetRoomInfo leads here again. WES_END passes like
// WES_NONE, so after a failed entry the quit record can still be handled.
void BLD_LobbyLayer::ActOnWaitEvent() {
    if (m_waitEvent_OnShowing == WaitEvent_OnShowing::WES_GET_ROOM_INFO)
        ShowWaitingTip();
    else if (m_waitEvent_OnShowing == WaitEvent_OnShowing::WES_BLOCK_GAME)
        EnterNamedServer();
    else if (Mediator().BDirectEnterRoom)
        EnterRoomDirectly();
    else
        HandleHandOver();
}

// An answer that comes outside a wait is ignored, so it cannot repeat a step already taken.
void BLD_LobbyLayer::CallBack_GetRoomInfo() {
    if (m_waitEvent_OnShowing != WaitEvent_OnShowing::WES_GET_ROOM_INFO)
        return;
    m_waitEvent_OnShowing = WaitEvent_OnShowing::WES_NONE;
    // While the opening clip still plays, its end takes the next step.
    if (!IsShown() || !m_goDisTouchLayer->IsActive())
        ActOnWaitEvent();
}

void BLD_LobbyLayer::EnterNamedServer() {
    m_waitEvent_OnShowing = WaitEvent_OnShowing::WES_END;
    ShowWaitingTip();
    KinetUserLoginDataDef& login = GlobeData::GetInstance().m_pKinetUserLoginData;
    // Clears the host's request, or the next Show would try the same server again.
    login.iServerIP = 0;
    // The game's id is copied now, so later changes to the login data do not affect the delayed
    // entry.
    CallAfter(kEnterDelaySeconds, [this, gameId = login.iGameID] {
        if (BLD_LogicMediator::EnterGame(gameId))
            return;
        GiveUpDirectEntry();
        // The host's server needed no rooms, so the lobby has none yet.
        if (RequestMissingRoomInfo())
            m_waitEvent_OnShowing = WaitEvent_OnShowing::WES_GET_ROOM_INFO;
    });
}

// Tries the third room type, as kDirectRoom counts from 0. Both ways of failing, no list and a
// refused room, end in GiveUpDirectEntry; success leaves BDirectEnterRoom as it is.
void BLD_LobbyLayer::EnterRoomDirectly() {
    BLD_RoomListLayer& rooms = *Mediator().m_roomListLayer;
    if (!rooms.ShowGameRoomList(BLD_Define::kEightBall, false))
        Log::Error("can not init roomList for game: [{}]", GameDefine::GameIdText(BLD_Define::kEightBall));
    else if (rooms.CallBack_ClickRoom(rooms.RoomTypes()[kDirectRoom]))
        return;
    GiveUpDirectEntry();
}

void BLD_LobbyLayer::GiveUpDirectEntry() {
    // Without this, the timer that Appear starts would lead back to EnterRoomDirectly instead of
    // the quit record.
    Mediator().BDirectEnterRoom = false;
    Appear();
}

void BLD_LobbyLayer::OnClick_Game(BLD_Define::B_CLICK_GAME game) {
    m_tipWait9Ball->Hide();
    if (game == BLD_Define::CLICK_9BALL) {
        BLD_SoundManage::PlayBtnSound();
        m_tipWait9Ball->ShowTip(BLD_LobbyText::GetText(BLD_LobbyText::kNineBallSoon), kNineBallTipSeconds);
    } else if (game == BLD_Define::CLICK_8BALL) {
        Mediator().ShowRoomList(BLD_Define::kEightBall);
    } else if (IsSnookerUnlocked()) {
        Mediator().ShowRoomList(BLD_Define::kSnooker);
    } else {
        BLD_SoundManage::PlayBtnSound();
        BLD_LogicMediator::Warn(BLD_LobbyText::GetText(BLD_LobbyText::kSnookerLocked));
    }
    // The record grows with each press and is never cleared here, so every report carries the
    // whole sequence, this press included. Presses that open no room list count too.
    m_strClickGameRecord += std::to_string(game);
    BLD_LogicMediator::RecordBehavior(BLD_Define::CLICK_GAME, game, m_strClickGameRecord);
}

} // namespace billiards
