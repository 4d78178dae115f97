#pragma once

#include "match/panels/hud/GameMainUI.h"

namespace billiards {

class MainUI_SysTime;
class ManiUI_NetState;
class SNK_MainUI_RecordTip;
class SNK_PlayerScore;

/// Snooker's heads-up display, which adds scores, the ball on, best breaks, conceding, a wall clock and a signal icon.
class SNK_GameMainUI final : public GameMainUI {
public:
    void Show() override;
    void ShowByGuideStep(int iStep) override;
    void SetNetTimeDelay(int iMilliSecond) override;

    using GameMainUI::RefreshPlayerBallInfo;
    /// Shows the ball that is on in that seat's box alone.
    void RefreshPlayerBallInfo(int iLocalTablePos);
    void RefreshPlayerScore();
    void ShowPlayerHighestScore();
    /// Offers to concede while the table allows it and the points left could at most level the scores.
    void RefreshSurrenderButtonActive();
    /// Allows conceding from now on.
    void SurrenderCounter();

    void OnCreate() override;

private:
    void OnClick_Surrender();
    void OnClick_Record(int iLocalTablePos);

    /// By local seat.
    std::array<Handle<SNK_MainUI_RecordTip>, 2> m_playerRecordTip;
    Handle<SNK_PlayerScore> m_playerScore;
    Handle<MainUI_SysTime> m_sysTime;
    Handle<ManiUI_NetState> m_netState;
    Handle<Node> m_imgBtnSetBg;
    Handle<Node> m_btnSurrender;
};

} // namespace billiards
