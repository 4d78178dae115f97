/*
 * Decides what the lobby's inside messages lead to: filled panels, a room list, a question before
 * logout, a warning, or the sample game. A chosen room arrives with its message and is checked
 * here against its opening time and money limits. A play-now pick is read from GlobeData instead,
 * where LobbyLogicCommand must already have stored it. Both ways end in GameScene::Load if nothing
 * stands against it.
 */
#include "samples/lobby/LobbyLogicMediator.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/util/Strings.h"
#include "foundation/wire/LobbyReplies.h"
#include "resources/msgbox/CMsgBox.h"
#include "samples/common/SampleKit.h"
#include "samples/game/GameScene.h"
#include "shell/data/FactoryPlayerNode.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GameDefine.h"
#include "shell/data/GlobeData.h"
#include "shell/text/GlobeText.h"
#include "shell/text/Tips.h"

#include <cstdint>
#include <limits>

namespace billiards::samples {
namespace {

constexpr int kRoomClosedTipSeconds = 2;

void EnterChosenRoom(const RoomItemInfo& room) {
    const FactoryPlayerNode& player = *GDUtil::myPlay();
    const HttpRoomTypeInfo& type = room.pHttpRoomTypeInfo;
    // A limit that cannot be read as a number counts as no limit: the lower one becomes 0, the
    // upper one the greatest 64-bit value.
    const std::int64_t least = ParseDecimal<std::int64_t>(type.szMinMoneyLimit).value_or(0);
    const std::int64_t tooMuch =
        ParseDecimal<std::int64_t>(type.szMaxMoneyLimit).value_or(std::numeric_limits<std::int64_t>::max());

    // The first reason found is the one shown, so a closed room is reported before any trouble
    // with money. The lower limit is included and the upper one is not: with limits of 100 and
    // 500, a player with 100 or 499 gets in, and one with 99 or 500 is turned away.
    if (!GlobeData::IsRoomTimeAvailable(room, player.GetServerTime()))
        CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::roomNotOpen), MsgBoxType::MESSAGE_TIP_TIMER, {}, {},
                                    false, kRoomClosedTipSeconds);
    else if (player.iMoney >= tooMuch)
        ShowWarning(ReplaceAll(GlobeText::GetBaseText(Tips::tooMuchMoney), "{0}", std::to_string(player.iMoney)));
    else if (player.iMoney < least)
        ShowWarning(GlobeText::GetBaseText(Tips::lackOfGoldRecharge));
    else
        GameScene::Load();
}

void EnterPickedServer() {
    // No limits are checked here, because the player's money already went into the search for this
    // server. An ID of 0 means the search gave nothing to enter.
    if (GlobeData::GetInstance().m_pEnterServerInfo.iGameID == 0)
        ShowWarning(GlobeText::GetBaseText(TipKey(Tips::lackOfGoldGet),
                                           "Lack of gold coins. Please get enough coins to start the game."));
    else
        GameScene::Load();
}

} // namespace

void LobbyLogicMediator::HandleNetMsg(int iMsgType, ByteView /*pMsg*/, const std::string& /*strSocketDispatcherKey*/) {
    Log::Info("LobbyLogicMediator HandleNetMsg,msgType={}", iMsgType);
}

void LobbyLogicMediator::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    if (strMsgType == SocketStatus::kLinkSuccess) {
        lobbyPanel->InitUserInfo();
        lobbyPanel->InitGameInfo();
    } else if (strMsgType == GameDefine::SHOW_ROOM_LIST) {
        // The content must be an int: the game ID that a click on a UIGameInfo row sends.
        roomPanel->InitRoomInfo(msgContent.Get<int>());
    } else if (strMsgType == GameDefine::PLAY_GAME) {
        EnterChosenRoom(msgContent.Get<RoomItemInfo>());
    } else if (strMsgType == GameDefine::PLAY_NOW) {
        EnterPickedServer();
    } else if (strMsgType == GameDefine::EXIT) {
        // Nothing is left yet; QuitLobby is handed to the box as its callback, which works without
        // an instance because it is static.
        CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::logout), MsgBoxType::MESSAGE_ASK, QuitLobby);
    } else if (!WarnOfNetworkTrouble(strMsgType, msgContent)) {
        Log::Info("LobbyLogicMediator HandleInsideMsg,msgType={}", strMsgType);
    }
}

void LobbyLogicMediator::QuitLobby() {
    World::Current().LoadScene("SampleLogin");
}

} // namespace billiards::samples
