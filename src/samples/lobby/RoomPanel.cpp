#include "samples/lobby/RoomPanel.h"

#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/wire/LobbyReplies.h"
#include "samples/common/SampleKit.h"
#include "shell/data/GameDefine.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace billiards::samples {

void UIRoomInfo::Describe(Fields& fields) {
    fields.Add("textPoint", textPoint);
    fields.Add("textBasePoint", textBasePoint);
    fields.Add("textTime", textTime);
    fields.Add("btnPlay", btnPlay);
}

void UIRoomInfo::OnStart() {
    btnPlay->onClick.Add(this, [this] {
        PlayClick();
        InsideMsgUtil::SendInsideMsg(GameDefine::PLAY_GAME, roomItemInfo);
    });
}

void UIRoomInfo::SetRoomInfo(const RoomItemInfo& room) {
    roomItemInfo = room;
    const HttpRoomTypeInfo& type = room.pHttpRoomTypeInfo;
    textPoint->SetText(fmt::format("{} {}", type.iMinPoint, type.iMaxPoint));
    textBasePoint->SetText(std::to_string(type.iBasePoint));
    textTime->SetText(fmt::format("{} {}", type.iMinTime, type.iMaxTime));
}

void RoomPanel::Describe(Fields& fields) {
    fields.Add("textGame", textGame);
    fields.Add("btnClose", btnClose);
    fields.Add("uiRoomInfo", uiRoomInfo);
}

void RoomPanel::OnCreate() {
    RegisterButtonClick();
    uiRoomInfo->GetNode().SetActive(false);
}

void RoomPanel::OnClick(Handle<Node> go) {
    PlayClick();
    if (go == &btnClose->GetNode()) {
        RemoveRows();
        ShowUI(false);
    }
}

void RoomPanel::InitRoomInfo(int iGameID) {
    constexpr int kFewestRows = 4;
    std::vector<RoomItemInfo> rooms = GlobeData::GetInstance().FindAllRoomInfo(iGameID, kFewestRows);
    std::ranges::stable_sort(rooms, {}, [](const RoomItemInfo& room) { return room.pHttpRoomTypeInfo.iBasePoint; });

    textGame->SetText(fmt::format("GAME_ID:{}", iGameID));
    RemoveRows();
    for (const RoomItemInfo& room : rooms)
        lisUIRoomInfo.emplace_back(AddRowLike(*uiRoomInfo)->GetComponent<UIRoomInfo>())->SetRoomInfo(room);
    ShowUI(true);
}

void RoomPanel::RemoveRows() {
    for (const Handle<UIRoomInfo>& row : std::exchange(lisUIRoomInfo, {}))
        row->GetNode().DestroyNow();
}

} // namespace billiards::samples
