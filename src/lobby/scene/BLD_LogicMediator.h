#pragma once

#include "foundation/dispatch/Receivers.h"
#include "lobby/BLD_Define.h"
#include "resources/msgbox/IMsgBox.h"
#include "shell/text/Tips.h"

#include <memory>

namespace billiards {

class BLD_LobbyLayer;
class BLD_LobbyPlayerInfo;
class BLD_RoomListLayer;
class BLD_RuleLayer;
class BLD_SetLayer;

/// The lobby's one mediator: it takes the lobby service's replies, moves between the panels, and leads into a match or
/// back to the host.
class BLD_LogicMediator final : public Object, public IGameLogicMediator {
public:
    /// The scene sets these; only the rules may be missing.
    Handle<BLD_LobbyLayer> m_lobbyMainUI;
    Handle<BLD_RoomListLayer> m_roomListLayer;
    Handle<BLD_LobbyPlayerInfo> m_playerInfoLayer;
    Handle<BLD_SetLayer> m_setLayer;
    Handle<BLD_RuleLayer> m_ruleLayer;
    /// The lobby stays hidden and enters a room by itself. It ends when the player comes back from a match, or when
    /// that room cannot be entered.
    bool BDirectEnterRoom = s_bDirectEnterFromHost;
    /// What BDirectEnterRoom starts as. A host that opens the lobby for the player to choose a room turns it off.
    static inline bool s_bDirectEnterFromHost = true;

    /// Made at first use.
    static BLD_LogicMediator& GetInstance();
    static void DestoryInstance() { s_bldLogicInstance.reset(); }

    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override {}

    void ShowLobby();
    /// Warns of maintenance when the game has no rooms.
    void ShowRoomList(int iGameID) const;
    void QuitRoomList() const;
    void ShowPlayerInfo() const;
    void ShowSet() const;
    /// 0 is the page shown last.
    void ShowRule(int iGameID) const;

    /// Switches to the game's scene; false, with a warning, for a game that the lobby does not offer.
    static bool EnterGame(int iGameID);
    static bool IsBilliardsGame(int iGameID) {
        return iGameID == BLD_Define::kEightBall || iGameID == BLD_Define::kSnooker;
    }
    /// Both return to the host with the player's balances.
    static void QuitGame();
    static void QuitGameWithNoMoney();

    /// A box with one button.
    static void Warn(std::string text, SEL_MenuHandler onConfirm = {});
    static void Warn(Tips tip, SEL_MenuHandler onConfirm = {});
    /// A behaviour record of the lobby's own type.
    static void RecordBehavior(BLD_Define::BHV value, int detail = 0, const std::string& text = {});

private:
    void HandleRoomInfo(ByteView pMsg, std::size_t offset) const;
    void HandleUserGameInfo(ByteView pMsg, std::size_t offset) const;
    void HandleOnlineNums(ByteView pMsg, std::size_t offset) const;
    void FinishWaiting() const;
    /// Without rooms or statistics the lobby is of no use, so the warning leads back to the host.
    void FailWaiting(std::string text) const;

    static std::unique_ptr<BLD_LogicMediator> s_bldLogicInstance;
};

} // namespace billiards
