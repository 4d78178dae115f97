#pragma once

#include "match/controller/MatchViews.h"
#include "match/panels/PanelParts.h"
#include "match/panels/matching/Match_PlayerInfo.h"

namespace billiards {

/// The wait for an opponent, and the versus animation that leads into the game. Its template is "8ball_Match_Layer".
class MatchLayer : public BLD_Panel, public IMatchingScreen {
public:
    /// Restarts nothing when it is shown already.
    void Show() override;
    void Hide() override { BLD_Panel::Hide(); }
    bool IsShow() const override { return IsShown(); }
    /// Sets the waiting clock, in seconds.
    void SetTime(int iTime);

    /// Only while the screen is shown.
    void AddPlayerNode(int iLocalTablePos) override;
    void RemovePlayerNode(int iLocalTablePos) override;
    /// Players are ready by sitting down, so there is nothing to show.
    void SetPlayerReady(int /*iLocalTablePos*/, bool /*bReady*/) override {}

    /// The versus animation follows as soon as the screen's own entry is over.
    void GameStart() override;
    /// Does nothing once the game start has been announced.
    void OnClick_Quit();

    void OnCreate() override;

protected:
    virtual void PlayQuitSound() const {}

private:
    Handle<Match_PlayerInfo> SeatAt(int iLocalTablePos) const;
    void OnTimer() override { SetTime(m_iMatchTime + 1); }
    void BeginGameStart();
    Routine DoShowAni();
    Routine DoGameStartAni();

    Handle<Match_PlayerInfo> m_selfInfo;
    Handle<Match_PlayerInfo> m_otherInfo;
    Handle<Node> m_btnQuit;
    Handle<Node> m_goMatching;
    Handle<Text> m_textTime;
    Handle<Node> m_goVSAni;
    PanelSound m_soundMatching;
    bool m_bAniShowEnd = false;
    bool m_bGameStart = false;
    int m_iMatchTime = 0;
};

} // namespace billiards
