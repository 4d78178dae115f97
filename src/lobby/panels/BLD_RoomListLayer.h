#pragma once

#include "foundation/wire/LobbyReplies.h"
#include "lobby/kit/BLD_Panel.h"

#include <map>

namespace engine {
class Text;
}

namespace billiards {

/// Four rooms of one game, each with its stake, its limits and the number of its players.
class BLD_RoomListLayer final : public BLD_Panel {
public:
    /// One slot of the list.
    class BLD_RoomItem final : public BLD_Panel {
    public:
        void SetRoomInfo(Handle<BLD_RoomListLayer> roomList, HttpRoomTypeInfo roomInfo);
        void RefreshOnlineNum() const;
        const HttpRoomTypeInfo& GetRoomInfo() const { return m_roomInfo; }
        void OnCreate() override;

    private:
        HttpRoomTypeInfo m_roomInfo;
        Handle<BLD_RoomListLayer> m_roomList;
        Handle<Text> m_textBasePoint;
        Handle<Text> m_textLimitMoney;
        Handle<Text> m_textOnlineNum;
    };

    /// Fills the list, and shows it if asked to. False when it is shown already or the game has no rooms.
    bool ShowGameRoomList(int iGameID, bool bShow);
    /// The game's room types, sorted; at least four once the list is filled.
    const std::vector<HttpRoomTypeInfo>& RoomTypes() const { return m_vcRoomTypeInfo; }
    /// Enters the room, or says why not and gives false.
    bool CallBack_ClickRoom(const HttpRoomTypeInfo& roomInfo) const;
    void BackToLobby() { Hide(); }

    void RefreshMoney() const;
    void RefreshOnlineNum() const;
    /// A room that has players shows up to 99 more, drawn anew each time.
    int GetRoomOnlineNum(int iRoomID) const;
    /// The servers' counts last for the process.
    static void SetOnlineNum(const RoomOnLineNumDef& online) {
        m_sMapOnlineInfo[online.iServerID] = online.iRoomOnLineNum;
    }
    static int GetOnlineNum(int iServerID);
    static void ClearOnlineNums() { m_sMapOnlineInfo.clear(); }

    void OnCreate() override;

private:
    void OnTimer() override { m_goDisTouchLayer->SetActive(false); }
    void ShowTitle(int iGameID) const;
    void SayTooPoor(std::int64_t money) const;

    static inline std::map<int, int> m_sMapOnlineInfo;

    std::vector<HttpRoomTypeInfo> m_vcRoomTypeInfo;
    std::vector<HttpServerInfo> m_vcServerInfo;
    std::vector<Handle<BLD_RoomItem>> m_roomItems;
    Handle<Text> m_textMoney;
    Handle<Node> m_goDisTouchLayer;
};

} // namespace billiards
