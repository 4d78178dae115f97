#pragma once

#include "match/panels/result/GameResult_PlayerLossTip.h"

namespace billiards {

class AG_PlayerNode;
class HeadIcon;

/// One player's column of the result panel.
class Result_PlayerInfo final : public BLD_Panel {
public:
    /// Forgets the last game, ready mark included. Without a player the column stays hidden.
    void SetPlayerInfo(const Handle<AG_PlayerNode>& playerNode, bool bIsWin, int iMaxComboNum);
    /// After SetPlayerInfo: above 1, the winner's badge makes room for it.
    void SetWinMultiple(std::uint64_t winMultiple);
    void SetLossType(bool bShow, int iType, std::string_view strTip) { m_lossTip->SetLossType(bShow, iType, strTip); }
    void ShowLossTip() { m_lossTip->OnClick_Tip(); }
    /// Marks the player as ready for another game, if it is the one shown.
    void SetPlayerRegame(int iUserID);

    void Hide() override;
    void OnCreate() override;

private:
    void MoveWinnerBadge(float x);
    Routine ShowWinnerMultiple(std::uint64_t winMultiple);
    Routine ShowComboAni(int iMaxComboNum);

    Handle<HeadIcon> m_headIcon;
    Handle<Text> m_textName;
    Handle<Node> m_tsAniRing;
    Handle<Node> m_tsAniWin;
    Handle<Text> m_textWinnerMultiple;
    Handle<Node> m_goComboAni;
    Handle<Node> m_goCleanTableAni;
    /// A template may do without it.
    Handle<Node> m_goRegame;
    Handle<GameResult_PlayerLossTip> m_lossTip;
    int m_iNowUserID = 0;
};

} // namespace billiards
