#pragma once

#include "match/controller/MatchMediator.h"
#include "snooker/controller/ColourBallListener.h"
#include "snooker/protocol/wire/SNK_Messages.h"

namespace billiards {

class ISnookerTableView;
class SNK_GameMainUI;

/// The controller of a snooker match. The scene owns it. No message re-spots a colour: each client works that out for
/// itself when a shot has come to rest.
class SNK_LogicMediator final : public MatchMediator, public ColourBallListener {
public:
    SNK_LogicMediator();
    /// Empty outside the snooker scene.
    static Handle<SNK_LogicMediator> GetInstance() { return MatchListener::Instance.As<SNK_LogicMediator>(); }

    /// To the lobby; only an account that another kind of game holds goes straight to the host.
    void QuitGame() override;

    // The drag moves whichever ball BallInHand names.
    void CallBack_MoveColorBall_OnBegin() override { CallBack_MoveWhiteBall_OnBegin(); }
    bool CallBack_MoveColorBall_OnDrag(Vector2 v2Delta) override { return CallBack_MoveWhiteBall_OnDrag(v2Delta); }
    bool CallBack_MoveColorBall_OnEnd(Vector3 posNew, Vector3 posOld) override {
        return CallBack_MoveWhiteBall_OnEnd(posNew, posOld);
    }

private:
    bool HandleMatchMsg(int iMsgType, ByteView pMsg) override;
    bool HandleMatchEvent(const std::string& key, const MsgContent& content) override;
    void HandleGameStart(ByteView pMsg) override;
    void BeginFreshGame() override;
    void HandleAgainLogin(ByteView pMsg) override;
    void HandleHitServer(ByteView pMsg) override;
    void HighlightTargets() override;
    void OnShotBegins() override;
    int BallInHand() const override { return iTestMoveBallID; }
    void CallBack_BallToPocketBottom(int iBallID) override;
    void OnBallsAtRest() override;
    void HandleGameResult(ByteView pMsg) override;
    void HandleUpdateLevelNotice(ByteView pMsg) override;
    void CallBack_GameContinue(const std::string& strType) override;

    void HandleScore(const SNK_ScoreInfoDef& score);
    void HandleTie();
    void HandleMoveColorBallInfo(const SNK_MoveColorBallInfoDef& placement);
    void PutAwayColoursBelowTarget();
    void PrepareCueBall(int whiteBallState);
    /// The referee counts them as potted.
    void NoteBallsThatLeftByNoPocket();
    void ResetAllIllegalBalls();
    bool TargetStaysDown() const;
    void Respot(int iBallID);
    void AskForReliefOrLeave();

    ISnookerTableView& TableView() const;
    SNK_GameMainUI& Display() const;

    /// What has dropped in the shot being shown.
    std::vector<int> m_lstGoalBalls;
    bool m_bIsWhiteBallInPocket = false;
    /// A re-entry has placed the cue ball, so the turn that follows must leave it.
    bool m_bSetWhiteBallPosByAgainLogin = false;
};

} // namespace billiards
