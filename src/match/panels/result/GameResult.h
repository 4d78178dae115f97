#pragma once

#include "engine/ui/text/TextMesher.h"
#include "foundation/wire/Bytes.h"
#include "match/panels/result/Result_PlayerInfo.h"

namespace billiards {

struct GameOutcome;

/// The result panel, which leaves by itself after half a minute. Its template is "8ball_Gameresult_Layer".
class GameResult : public BLD_Panel {
public:
    /// From the result message that the table keeps.
    virtual GameOutcome ReadOutcome() const = 0;

    void Show();
    bool IsShow() const { return IsShown(); }
    /// Asks for the level-up's banner, once the coins have flown.
    void ShowLevelUp(ByteView pMsg);
    /// Only the opponent is marked.
    void SetPlayerRegame(int iLocalTablePos, int iUserID);

    // All three are dead once leaving was chosen.
    void OnClick_Continue() { PlayOn("regame"); }
    void OnClick_ChangeTable() { PlayOn("change_table"); }
    void OnClick_Quit();

    void Hide() override;

protected:
    /// For OnCreate, with the name of the game's play-on button in the button row.
    void SetUp(std::string_view playOnButton);
    /// The sum for the money line.
    virtual std::int64_t MoneyToShow(const GameOutcome& outcome) const = 0;
    /// Adds the game's own figures to the filled columns.
    virtual void ShowFigures(const GameOutcome& outcome) = 0;

    Handle<Result_PlayerInfo> m_selfPlayerInfo;
    Handle<Result_PlayerInfo> m_otherPlayerInfo;

private:
    void ShowVerdict(const GameOutcome& outcome);
    /// In the template's gold, or in red for a loss.
    void ShowMoney(std::int64_t money, bool isLoss);
    Routine ShowCoinAni(float seconds);
    void CheckShowLevelUpAni() const;
    void PlayOn(std::string choice);
    void OnTimer() override { OnClick_Quit(); }

    Handle<Node> m_goWin;
    Handle<Node> m_goLose;
    Handle<Node> m_victoryShadow;
    Handle<Node> m_goSelfCoin;
    Handle<Node> m_goOtherCoin;
    Handle<Node> m_goBtnLayer;
    Handle<Text> m_textResultMoney;
    Color m_moneyColor;
    TextDecoration m_moneyDecoration;
    std::int64_t m_levelUpAward = 0;
    bool m_bCanShowLevelUpAni = false;
    bool m_bClickQuit = false;
};

} // namespace billiards
