/*
 * Supplies snooker's part of the result screen to the shared GameResult. The outcome is decoded
 * from the raw result message held by SNK_TableItem, whereas the scores and breaks come from its
 * player nodes. OneGameReset empties that message, so the result has to be read before the table
 * is reset.
 */
#include "snooker/panels/result/SNK_GameResult.h"

#include "match/panels/result/GameOutcome.h"
#include "snooker/panels/result/SNK_ResultFigures.h"
#include "snooker/protocol/SNK_TableItem.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr LossWording kSnookerLosses[] = {
    {.lossType = LossKind::kFoulOnLastBlack, .winnerBanner = 17, .loserBanner = 16, .bubble = LossWording::kNone},
    {.lossType = LossKind::kConceded, .winnerBanner = 12, .loserBanner = 24, .bubble = 22},
    {.lossType = LossKind::kTimeOuts, .winnerBanner = 13, .loserBanner = 14, .bubble = 21},
};

void ShowFrameFigures(const Node& column, int localSeat) {
    const auto player = SNK_TableItem::Instance()->LocalPlayer<SNK_PlayerNode>(localSeat);
    // An empty seat leaves its column as it was.
    if (!player)
        return;
    const Handle<Node> figures = column.Find("combo_snooker");
    figures->Find("combo")->GetOrAddComponent<SNK_AniCombo_Result>()->ShowAniScore(player->m_iHighestComboScore);
    figures->Find("SkorTinggi")->GetOrAddComponent<SNK_AniTotalScore>()->ShowTotalScore(player->m_iGameScore);
}

} // namespace

GameOutcome SNK_GameResult::ReadOutcome() const {
    return GameOutcome::Read<SNK_GameResultServerDef>(SNK_TableItem::Instance()->m_msgResult_orgMsg, 0, kSnookerLosses);
}

std::int64_t SNK_GameResult::MoneyToShow(const GameOutcome& outcome) const {
    // The larger amount is shown whichever seat it belongs to: 450 out of -500 and 450.
    return std::ranges::max(outcome.money);
}

void SNK_GameResult::ShowFigures(const GameOutcome& /*outcome*/) {
    ShowFrameFigures(m_selfPlayerInfo->GetNode(), SNK_TableItem::kMyLocalPos);
    ShowFrameFigures(m_otherPlayerInfo->GetNode(), SNK_TableItem::kOtherLocalPos);
}

} // namespace billiards
