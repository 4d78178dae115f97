/*
 * Presents a finished game: Show reads the outcome, fills both columns, shows the verdict and the
 * money, and brings up the buttons after a pause. The derived class supplies the outcome, its own
 * figures and the sum to show. The level-up banner needs both its award and the end of that pause,
 * in either order, so both paths end in CheckShowLevelUpAni. Once quitting is chosen, by button or
 * by timer, the panel sends no further choice until it is shown anew.
 */
#include "match/panels/result/GameResult.h"

#include "engine/ui/Text.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/wire/TableMessages.h"
#include "match/panels/OpaqueBackdrop.h"
#include "match/panels/PanelParts.h"
#include "match/panels/result/GameOutcome.h"
#include "match/state/MatchDefine.h"
#include "match/state/MatchTableItem.h"

#include <fmt/core.h>

namespace billiards {
namespace {

constexpr float kResultAutoLeaveSeconds = 30;
/// Until the buttons appear.
constexpr float kCoinPauseSeconds = 3;
constexpr float kNoWinnerPauseSeconds = 1.5f;
/// The money line of a loss: the kit's red, shading from a pale top like the gold of a win.
constexpr Color kLossTopColor = Color::Hex(0xffe2dc);
constexpr Color kLossBaselineColor = Color::Hex(0xef4b3f);
constexpr Color kLossOutlineColor = Color::Hex(0x4d0b06);

// Winning and losing are worked out separately, because a game without a winner has neither: both
// columns then go without the winner's badge and without a loss icon.
void FillResultColumn(Result_PlayerInfo& column, int localSeat, const GameOutcome& outcome) {
    const bool isOwn = localSeat == MatchTableItem::kMyLocalPos;
    const bool won = isOwn ? outcome.selfWon : outcome.otherWon;
    const bool lost = isOwn ? outcome.otherWon : outcome.selfWon;
    const Handle<AG_PlayerNode> player = MatchTableItem::Instance()->LocalPlayer<AG_PlayerNode>(localSeat);
    // Runs are stored by server seat, so the local seat is translated through its player, and at()
    // throws if that seat is not 0 or 1. This call also hides the loss tip, so SetLossType has to
    // follow it.
    column.SetPlayerInfo(player, won, player ? outcome.longestRun.at(player->ServerTablePos) : 0);
    column.SetLossType(player && lost, outcome.lossType, outcome.bubbleText);
}

} // namespace

void GameResult::SetUp(std::string_view playOnButton) {
    Part("root/BG")->AddComponent<OpaqueBackdrop>();
    m_goWin = Part("root/icon_victory");
    m_goLose = Part("root/icon_lose");
    m_victoryShadow = Part("root/BG/ad3");
    m_goSelfCoin = Part("root/gold/eff_jinbi_get_l");
    m_goOtherCoin = Part("root/gold/eff_jinbi_get_r");
    m_goBtnLayer = Part("root/Btn_Layer");
    m_textResultMoney = Part<Text>("root/gold_num/Text");
    // The template's look is kept here because ShowMoney overwrites it for a loss and needs it
    // back for the next win.
    m_moneyColor = m_textResultMoney->GetColor();
    m_moneyDecoration = m_textResultMoney->GetDecoration();
    m_selfPlayerInfo = Part("root/TX/tx_left")->AddComponent<Result_PlayerInfo>();
    m_otherPlayerInfo = Part("root/TX/tx_right")->AddComponent<Result_PlayerInfo>();

    BindButton(fmt::format("root/Btn_Layer/{}", playOnButton), [this] { OnClick_ChangeTable(); });
    BindButton("root/Btn_back", [this] { OnClick_Quit(); });
    BindButton("root/btn_loss_type_left", [this] { m_selfPlayerInfo->ShowLossTip(); });
    BindButton("root/btn_loss_type_right", [this] { m_otherPlayerInfo->ShowLossTip(); });
    KeepBackButtonAtEdge(Part("root/Btn_back"));
    // Comes last, since Hide switches off parts that are looked up above.
    Hide();
}

void GameResult::Hide() {
    BLD_Panel::Hide();
    // Show does not switch the button layer off, so the next result relies on this to keep its
    // buttons away during the pause.
    for (const Handle<Node>& part : {m_goWin, m_goLose, m_victoryShadow, m_goSelfCoin, m_goOtherCoin, m_goBtnLayer})
        part->SetActive(false);
}

void GameResult::Show() {
    if (IsShow())
        return;
    // Read before anything changes, so if it throws, the panel stays hidden.
    const GameOutcome outcome = ReadOutcome();
    GetNode().SetActive(true);
    // Forgets the last game's award, so a new one must be handed over after Show and not before
    // it.
    m_levelUpAward = 0;
    m_bCanShowLevelUpAni = false;
    m_bClickQuit = false;

    FillResultColumn(*m_selfPlayerInfo, MatchTableItem::kMyLocalPos, outcome);
    FillResultColumn(*m_otherPlayerInfo, MatchTableItem::kOtherLocalPos, outcome);
    // Has to follow the columns: filling them resets them, and SetWinMultiple looks for the
    // winner's badge that SetPlayerInfo switches on.
    ShowFigures(outcome);
    ShowVerdict(outcome);
    StartTimer(kResultAutoLeaveSeconds);
    StartRoutine(ShowCoinAni(outcome.selfWon || outcome.otherWon ? kCoinPauseSeconds : kNoWinnerPauseSeconds));
}

void GameResult::ShowVerdict(const GameOutcome& outcome) {
    for (const Handle<Node>& part : {m_goWin, m_victoryShadow, m_goSelfCoin})
        part->SetActive(outcome.selfWon);
    for (const Handle<Node>& part : {m_goLose, m_goOtherCoin})
        part->SetActive(outcome.otherWon);
    if (outcome.selfWon || outcome.otherWon)
        BLD_SoundManage::PlayEffectSound(outcome.selfWon ? "sound_8ball_win" : "sound_8ball_loss");
    const std::int64_t money = MoneyToShow(outcome);
    // A negative sum is red even without a loser, so a drawn game at -50 is red, while a lost game
    // is red even at 0.
    ShowMoney(money, outcome.otherWon || money < 0);
}

void GameResult::ShowMoney(std::int64_t money, bool isLoss) {
    m_textResultMoney->SetText(CommonMethod::MoneyString(money, MoneyFormat::kCommas));
    // Starts from the template's decoration, so a loss changes only the gradient and the outline
    // colour.
    TextDecoration decoration = m_moneyDecoration;
    if (isLoss) {
        decoration.gradient = kLossBaselineColor;
        decoration.outlineColor = kLossOutlineColor;
    }
    m_textResultMoney->SetColor(isLoss ? kLossTopColor.WithAlpha(m_moneyColor.a) : m_moneyColor);
    m_textResultMoney->SetDecoration(decoration);
}

Routine GameResult::ShowCoinAni(float seconds) {
    co_await Wait::Seconds(seconds);
    m_goBtnLayer->SetActive(true);
    m_bCanShowLevelUpAni = true;
    CheckShowLevelUpAni();
}

void GameResult::ShowLevelUp(ByteView pMsg) {
    m_levelUpAward = XConvert::ToObject<PlayerUpdateLvdDef>(pMsg).iAwardMoney;
    CheckShowLevelUpAni();
}

void GameResult::CheckShowLevelUpAni() const {
    // With a pause of 3 seconds, an award that comes after 1 second waits for ShowCoinAni, and one
    // that comes after 4 is announced at once.
    if (m_bCanShowLevelUpAni && m_levelUpAward > 0)
        InsideMsgUtil::SendInsideMsg(MatchDefine::LEVEL_UP_ANI, m_levelUpAward);
}

void GameResult::SetPlayerRegame(int iLocalTablePos, int iUserID) {
    if (iLocalTablePos == MatchTableItem::kOtherLocalPos)
        m_otherPlayerInfo->SetPlayerRegame(iUserID);
}

void GameResult::PlayOn(std::string choice) {
    if (m_bClickQuit)
        return;
    BLD_SoundManage::PlayBtnSound();
    // Closed before the message goes out, whereas quitting leaves the panel on screen.
    Hide();
    InsideMsgUtil::SendInsideMsg(MatchDefine::CLICK_CONTINUE, std::move(choice));
}

void GameResult::OnClick_Quit() {
    // The button and the automatic leave both arrive here, and only the first of them sends the
    // message.
    if (std::exchange(m_bClickQuit, true))
        return;
    BLD_SoundManage::PlayBtnSound();
    InsideMsgUtil::SendInsideMsg(MatchDefine::CLICK_QUIT);
}

} // namespace billiards
