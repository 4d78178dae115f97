/*
 * Fills four room slots for one game and turns a click on one of them into entering a server.
 * ShowGameRoomList fetches the room types and servers, has RoomChoice order and narrow the types,
 * and hands one to each slot. A click comes back from the slot to CallBack_ClickRoom, which checks
 * the player's money, picks an open server and leaves the choice in GlobeData. The online counts
 * sit in a static map apart from the lists, so they outlive a refill and even the panel.
 */
#include "lobby/panels/BLD_RoomListLayer.h"

#include "engine/animation/clip/Animation.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/CommonMethod.h"
#include "foundation/util/Strings.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/panels/RoomChoice.h"
#include "lobby/scene/BLD_LogicMediator.h"
#include "resources/msgbox/CMsgBox.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "shell/text/GlobeText.h"

#include <fmt/core.h>

#include <algorithm>

namespace billiards {
namespace {

constexpr int kOnlineSpread = 100;

void LeaveToTopUp() {
    BLD_SoundManage::PlayBtnSound();
    BLD_LogicMediator::QuitGameWithNoMoney();
}

} // namespace

void BLD_RoomListLayer::BLD_RoomItem::OnCreate() {
    // Bound once; the handler reads m_roomList and m_roomInfo at the time of the click, so it
    // follows whatever SetRoomInfo stored last.
    BindButton("btn_room", [this] { m_roomList->CallBack_ClickRoom(m_roomInfo); });
    m_textBasePoint = Part<Text>("num_base_point");
    m_textLimitMoney = Part<Text>("num_limit_moeny");
    m_textOnlineNum = Part<Text>("num_online");
}

void BLD_RoomListLayer::BLD_RoomItem::SetRoomInfo(Handle<BLD_RoomListLayer> roomList, HttpRoomTypeInfo roomInfo) {
    m_roomList = std::move(roomList);
    m_roomInfo = std::move(roomInfo);
    m_textBasePoint->SetText(CommonMethod::MoneyString(m_roomInfo.iBasePoint, MoneyFormat::kCompact));
    m_textLimitMoney->SetText(RoomChoice::LimitsText(m_roomInfo));
    // Needs m_roomList and m_roomInfo in place, because the slot asks the list for the count of
    // its room.
    RefreshOnlineNum();
}

void BLD_RoomListLayer::BLD_RoomItem::RefreshOnlineNum() const {
    m_textOnlineNum->SetText(std::to_string(m_roomList->GetRoomOnlineNum(m_roomInfo.iRoomID)));
}

void BLD_RoomListLayer::OnCreate() {
    BindButton("btn_back", [] { BLD_LogicMediator::GetInstance().QuitRoomList(); });
    // ShowGameRoomList activates the panel only after it has found a room type, so front() has an
    // element when the button can be pressed.
    BindButton("btn_rule", [this] { BLD_LogicMediator::GetInstance().ShowRule(m_vcRoomTypeInfo.front().iGameID); });
    BindButton("MoneyInfo/btn_shop", LeaveToTopUp);
    m_textMoney = Part<Text>("MoneyInfo/num_jb");
    m_goDisTouchLayer = Part("BtnDisTouch");
    for (int slot = 1; slot <= RoomChoice::kSlots; ++slot)
        m_roomItems.push_back(Part(fmt::format("RoomsNode/BgNode/room_{}", slot))->AddComponent<BLD_RoomItem>());
    Hide();
}

bool BLD_RoomListLayer::ShowGameRoomList(int iGameID, bool bShow) {
    if (IsShown())
        return false;
    // The old lists go before the new game is looked up, so a game without rooms leaves both empty
    // while the slots keep their previous rooms.
    m_vcRoomTypeInfo.clear();
    m_vcServerInfo.clear();
    GlobeData::GetInstance().GetOneGameRoomInfo(iGameID, m_vcRoomTypeInfo, m_vcServerInfo);
    if (m_vcRoomTypeInfo.empty())
        return false;

    RefreshMoney();
    ShowTitle(iGameID);
    m_vcRoomTypeInfo = RoomChoice::SortedAndPadded(std::move(m_vcRoomTypeInfo));
    // A view into m_vcRoomTypeInfo, not a copy: the vector must stay unchanged until the loop has
    // given each slot its own copy.
    const auto shown = RoomChoice::Window(m_vcRoomTypeInfo, GDUtil::myPlay()->iMoney);
    for (std::size_t slot = 0; slot < shown.size(); ++slot)
        m_roomItems[slot]->SetRoomInfo(this, shown[slot]);

    if (bShow) {
        GetNode().SetActive(true);
        // Blocks touches while the opening animation plays; the timer runs for the clip's length,
        // and OnTimer lifts the block.
        m_goDisTouchLayer->SetActive(true);
        StartTimer(GetNode().GetComponent<Animation>()->GetClip()->Length());
        // The slots already show the counts stored so far; newer ones appear once SetOnlineNum has
        // taken them and RefreshOnlineNum runs.
        BaseHttpSendMsg::SendGetRoomOnlineNum(iGameID);
    }
    return true;
}

bool BLD_RoomListLayer::CallBack_ClickRoom(const HttpRoomTypeInfo& roomInfo) const {
    BLD_SoundManage::PlayBtnSound();
    const std::int64_t money = GDUtil::myPlay()->iMoney;
    // Both limits are inclusive: for a room of 2000 to 50000, a player with 2000 or 50000 gets in,
    // one with 1999 goes to SayTooPoor, and one with 50001 gets the warning below.
    if (money < RoomChoice::MinMoney(roomInfo)) {
        SayTooPoor(money);
        return false;
    }
    if (const std::int64_t most = RoomChoice::MaxMoney(roomInfo); money > most) {
        BLD_LogicMediator::Warn(ReplaceAll(GlobeText::GetBaseText(Tips::tooMuchMoney), "{0}",
                                           CommonMethod::MoneyString(most, MoneyFormat::kCompact)));
        return false;
    }

    // Several servers can carry the same room. Those that pass the time check are collected first,
    // so that the random pick below gives each the same chance.
    std::vector<HttpServerInfo> open;
    std::ranges::copy_if(m_vcServerInfo, std::back_inserter(open), [&](const HttpServerInfo& server) {
        return server.iRoomID == roomInfo.iRoomID && GlobeData::CheckRoomTime(server);
    });
    if (open.empty()) {
        BLD_LogicMediator::Warn(Tips::roomFull);
        return false;
    }
    // EnterGame receives just the game's number, so the server and the room's limits are put into
    // GlobeData before the call.
    GlobeData& data = GlobeData::GetInstance();
    data.SetEnterServerInfo(open[Random::Shared().Range(0, static_cast<int>(open.size()))]);
    data.m_pKinetUserLoginData.szRoomMinLimitedMoney = roomInfo.szMinMoneyLimit;
    data.m_pKinetUserLoginData.szRoomMaxLimitedMoney = roomInfo.szMaxMoneyLimit;
    return BLD_LogicMediator::EnterGame(roomInfo.iGameID);
}

void BLD_RoomListLayer::SayTooPoor(std::int64_t money) const {
    // Looks at the four slots, not at all room types. With 3000, a click on a room from 50000
    // gives a plain warning if a slot from 2000 is on show; if every slot asks for more than 3000,
    // the player is offered a top-up instead.
    const bool cheaperRoomShown = std::ranges::any_of(
        m_roomItems, [money](const auto& item) { return RoomChoice::MinMoney(item->GetRoomInfo()) <= money; });
    if (cheaperRoomShown) {
        BLD_LogicMediator::Warn(Tips::lackOfGold);
        return;
    }
    CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::lackOfGoldRecharge), MsgBoxType::MESSAGE_ASK,
                                LeaveToTopUp);
    CMsgBox::ShareMsgBox().SetMsgBoxBtnName("8ball_btn_yellow_recharge", "", "");
}

void BLD_RoomListLayer::ShowTitle(int iGameID) const {
    if (!BLD_LogicMediator::IsBilliardsGame(iGameID))
        return;
    // The title and its glow must get the same sprite to match; a billiards game other than
    // snooker takes the eight-ball one.
    const char* sprite = iGameID == BLD_Define::kSnooker ? "bld_room_title_snooker" : "bld_room_title_8ball";
    for (const char* path : {"RoomsNode/ImgTitle", "RoomsNode/ImgTitle/glow"})
        CommonMethod::ChangeSpriteFromAssets(Part<Image>(path), sprite, true);
}

void BLD_RoomListLayer::RefreshMoney() const {
    m_textMoney->SetText(CommonMethod::MoneyString(GDUtil::myPlay()->iMoney, MoneyFormat::kCompact));
}

void BLD_RoomListLayer::RefreshOnlineNum() const {
    // A hidden list can skip this, since ShowGameRoomList sets the numbers again through
    // SetRoomInfo.
    if (!IsShown())
        return;
    for (const auto& item : m_roomItems)
        item->RefreshOnlineNum();
}

// Adds up the room's servers: 37 and 12 make 49, shown as something from 49 to 148. A sum of 0
// stays 0, so an empty room never appears to have players.
int BLD_RoomListLayer::GetRoomOnlineNum(int iRoomID) const {
    int players = 0;
    for (const HttpServerInfo& server : m_vcServerInfo) {
        if (server.iRoomID == iRoomID)
            players += GetOnlineNum(server.iServerID);
    }
    return players > 0 ? players + Random::Shared().Range(0, kOnlineSpread) : players;
}

int BLD_RoomListLayer::GetOnlineNum(int iServerID) {
    // A lookup with find leaves the map as it is; a server without a reported count gives 0.
    const auto found = m_sMapOnlineInfo.find(iServerID);
    return found == m_sMapOnlineInfo.end() ? 0 : found->second;
}

} // namespace billiards
