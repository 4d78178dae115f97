#pragma once

#include "lobby/kit/BLD_Panel.h"
#include "resources/screen/NodeScreenAdapter.h"

#include <array>

namespace billiards {

class MsgContent;
class PlayerInfo;
class PowerController;
class StickSmallController;
class TurnTimer;

/// What both heads-up displays hold: player boxes, shot clock, shot controls, menu and chat button. The buttons only
/// send inside messages. Local seat 1 is the own player, and 0 the opponent.
class GameMainUI : public BLD_Panel {
public:
    /// For play: with both players, the menu closed and no shot controls.
    virtual void Show();
    void Hide() override;
    /// For the guide: little but the shot controls, whatever the step.
    virtual void ShowByGuideStep(int iStep);

    /// Either way, the wheel gets the table's stick.
    void ShowShootControll(bool bShow);
    void ShowMainMenu(bool bShow);
    bool IsMainMenuShow() const;
    float GetPowerPercent() const;

    /// Starts the clock over that seat's box; see TurnTimer::PlayTimer.
    void SetPlayerTimer(int iLocalTablePos, int iTimeBegin, int iTimeTotal, bool bAutoHide);
    void StopPlayerTimer();
    /// Whether the running clock raises the time-out when it reaches 0.
    void SetNeedAutoSendTimeOut(bool bNeed);
    /// The clock's seconds.
    int GetLeftSendTime() const;

    /// Shows the balls that each player is after.
    void RefreshPlayerBallInfo();
    /// Where the seat's avatar is in the world; zero for any other number.
    Vector3 GetPlayerHeadPos(int iLocalTablePos) const;
    /// Reports a measured network delay.
    virtual void SetNetTimeDelay(int iMilliSecond) = 0;

    void OnStart() override;

protected:
    /// The classes that a game puts on the nodes which both displays have.
    struct PartClasses {
        const ComponentClass& power;
        const ComponentClass& wheel;
        const ComponentClass& playerInfo;
    };

    /// Finds and binds the common parts; for OnCreate.
    void SetUp(const PartClasses& classes, NodeScreenAdapter::DIR menuSide);
    /// On a screen longer than 16:9, moves a part some way towards that edge.
    void FollowEdge(std::string_view path, NodeScreenAdapter::DIR side) const;
    /// What most buttons do: sound, close the menu, and tell the controller.
    void PostClick(const std::string& key, const MsgContent& content);

    /// By local seat.
    std::array<Handle<PlayerInfo>, 2> m_playerInfo;

private:
    void BindButtons();
    void OnClick_MainMenu();
    void OnClick_BallSide();

    Handle<Node> m_goShootControll;
    Handle<PowerController> m_powerController;
    Handle<StickSmallController> m_stickSmallController;
    Handle<TurnTimer> m_playerTimer;
    Handle<Node> m_btnMenu;
    Handle<Node> m_goMenuLayer;
    Handle<Node> m_btnChat;
    bool m_bShowByGuide = false;
};

} // namespace billiards
