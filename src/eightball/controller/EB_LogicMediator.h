#pragma once

#include "eightball/protocol/wire/EB_Messages.h"
#include "match/controller/MatchMediator.h"

namespace billiards {

/// The controller of an eight-ball match. The scene owns it.
class EB_LogicMediator final : public MatchMediator {
public:
    EB_LogicMediator();
    /// Empty outside the eight-ball scene.
    static Handle<EB_LogicMediator> GetInstance() { return MatchListener::Instance.As<EB_LogicMediator>(); }

    void QuitGame() override { QuitToHost(QuitRecord()); }
    void CallBackAuthenResOK() override;
    void HandleServiceReloadNotice() override {}

    /// Lays the practice table out for a page of the first-play guide.
    void ShowByGuideStep(int iStep);
    void ShowGuideEnd();

private:
    void HandleGameStart(ByteView pMsg) override;
    void BeginFreshGame() override;
    void HandleAgainLogin(ByteView pMsg) override;
    void HandleHitServer(ByteView pMsg) override;
    void HighlightTargets() override;
    void OnShotBegins() override;
    void CallBack_BallToPocketBottom(int iBallID) override;
    void OnBallsAtRest() override;
    void HandleGameResult(ByteView pMsg) override;
    void CallBack_GameContinue(const std::string& strType) override;

    void NoteTurn(const EB_HitServerDef& turn);
    void CallBack_BallIntoPocket(int iBallID);
    /// Both tell whether that pot adds to the shooter's run.
    bool SettleGroupsBy(int iBallID);
    static bool CountsForShooter(int iBallID);
};

} // namespace billiards
