#pragma once

#include "lobby/BLD_Define.h"
#include "lobby/kit/BLD_Panel.h"

namespace engine {
class Animation;
class Text;
} // namespace engine

namespace billiards {

class BLD_LobbyTip;

/// The lobby's front page, with the player, the games and the menu. It also decides what the lobby does when it opens:
/// enter the server that the host named, fetch rooms and statistics, and act on what a match handed back.
class BLD_LobbyLayer final : public BLD_Panel {
public:
    /// Opened hidden, it enters a room by itself, and appears after all if it cannot.
    void Show(bool bShow);
    void ShowFromRoom() { Show(true); }
    /// Fades out and takes no more touches.
    void HideToShowRoom();
    void SetMenu(bool bShow) const;
    void RefreshMoney() const;
    /// The rooms and statistics have come, or will not come.
    void CallBack_GetRoomInfo();

    void OnCreate() override;

private:
    enum class WaitEvent_OnShowing {
        WES_NONE = 0,
        /// The host has named a server.
        WES_BLOCK_GAME = 1,
        /// Rooms or statistics have been asked for.
        WES_GET_ROOM_INFO = 2,
        WES_END = 99,
    };

    void BindButtons();
    /// Blocks touches while a clip plays, and gives its length.
    float PlayClip(std::string_view name);
    void Appear();
    void DecideWhatToWaitFor();
    /// Asks the lobby service for the rooms, or else the statistics, when they are missing; false when neither is.
    static bool RequestMissingRoomInfo();
    /// At the end of the opening clip.
    void OnTimer() override;
    void ActOnWaitEvent();
    void EnterNamedServer();
    void EnterRoomDirectly();
    void GiveUpDirectEntry();
    void OnClick_Game(BLD_Define::B_CLICK_GAME game);

    Handle<Node> m_goMenuLayer;
    Handle<Text> m_textMoney;
    Handle<Node> m_goDisTouchLayer;
    Handle<BLD_LobbyTip> m_tipWait9Ball;
    Handle<Animation> m_animation;
    WaitEvent_OnShowing m_waitEvent_OnShowing = WaitEvent_OnShowing::WES_NONE;
    /// A digit for each press of a game's button.
    std::string m_strClickGameRecord;
};

} // namespace billiards
