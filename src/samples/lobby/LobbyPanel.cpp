/*
 * Shows the player's name and money and one row for each game, and turns clicks into inside
 * messages that the lobby's command and mediator act on. The row uiGameInfo serves as a pattern:
 * LobbyPanel hides it and makes the visible rows from it, one per configured game ID.
 */
#include "samples/lobby/LobbyPanel.h"

#include "foundation/dispatch/InsideMsgUtil.h"
#include "samples/common/SampleKit.h"
#include "shell/config/GameProfiles.h"
#include "shell/data/FactoryPlayerNode.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GameDefine.h"

#include <fmt/format.h>
#include <utility>

namespace billiards::samples {

void UIGameInfo::Describe(Fields& fields) {
    fields.Add("btnPlay", btnPlay);
    fields.Add("textGameID", textGameID);
}

void UIGameInfo::OnStart() {
    // The handler holds this and not the ID, so it sends the m_iGameID of the moment of the click,
    // and SetGameInfo may run before or after OnStart.
    btnPlay->onClick.Add(this, [this] {
        PlayClick();
        InsideMsgUtil::SendInsideMsg(GameDefine::SHOW_ROOM_LIST, m_iGameID);
    });
}

void UIGameInfo::SetGameInfo(int iGameID) {
    m_iGameID = iGameID;
    textGameID->SetText(std::to_string(iGameID));
}

void LobbyPanel::Describe(Fields& fields) {
    fields.Add("textNickName", textNickName);
    fields.Add("textMoney", textMoney);
    fields.Add("btnExit", btnExit);
    fields.Add("btnPlayNow", btnPlayNow);
    fields.Add("uiGameInfo", uiGameInfo);
}

void LobbyPanel::OnCreate() {
    RegisterButtonClick();
    // The pattern has no game of its own, so it must not show beside the rows made from it.
    uiGameInfo->GetNode().SetActive(false);
}

void LobbyPanel::OnClick(Handle<Node> go) {
    PlayClick();
    // Buttons are told apart by their nodes; one that is neither of these two gets no further than
    // PlayClick.
    if (go == &btnExit->GetNode())
        InsideMsgUtil::SendInsideMsg(GameDefine::EXIT);
    else if (go == &btnPlayNow->GetNode())
        InsideMsgUtil::SendInsideMsg(GameDefine::PLAY_NOW);
}

void LobbyPanel::InitUserInfo() {
    const FactoryPlayerNode& player = *GDUtil::myPlay();
    textNickName->SetText(fmt::format("{}(ID:{})", player.szNickName, player.iUserID));
    textMoney->SetText(std::to_string(player.iMoney));
}

void LobbyPanel::InitGameInfo() {
    // Empties m_gameRows before the first row is destroyed, so the member keeps no handle to a
    // dead row. A repeated link success thus rebuilds the rows instead of doubling them.
    for (const Handle<Node>& row : std::exchange(m_gameRows, {}))
        row->DestroyNow();
    // Rows follow the order of the configured list, and each gets its ID as soon as it is made.
    for (const int gameId : GameProfiles::m_vcLobbyMainShowGameID)
        m_gameRows.emplace_back(AddRowLike(*uiGameInfo))->GetComponent<UIGameInfo>()->SetGameInfo(gameId);
}

} // namespace billiards::samples
