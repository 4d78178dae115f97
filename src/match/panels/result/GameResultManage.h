#pragma once

#include "match/controller/MatchViews.h"
#include "match/panels/result/GameResult.h"

#include <map>

namespace billiards {

class AniGameTip;

/// The end of a game: a banner that names the foul, if there was one, and then the result panel. What arrives during
/// the banner waits for the panel. It builds both under its own, empty node.
class GameResultManage : public BLD_Panel, public IResultScreen {
public:
    void Show() override;
    void Hide() override;
    bool IsShow() const override { return IsShown(); }
    void ShowLevelUp(ByteView pMsg) override;
    void SetPlayerRegame(int iLocalTablePos, int iUserID) override;

    void OnCreate() final;

protected:
    /// Adds the game's class of panel to that node.
    virtual Handle<GameResult> AddPanel(Node& node) const = 0;

private:
    void AddTouchBlocker();
    void ShowGameResult();
    void OnTimer() override { ShowGameResult(); }

    Handle<GameResult> m_gameResultLayer;
    Handle<AniGameTip> m_gameEndAniTip;
    std::optional<Bytes> m_levelUpMsg;
    /// User ids by local seat.
    std::map<int, int> m_dicUserRegameInfo;
};

} // namespace billiards
