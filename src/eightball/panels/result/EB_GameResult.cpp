/*
 * Turns the server's result message into the figures on eight-ball's result panel. ReadOutcome
 * decodes the message kept by the table and adds eight-ball's wording for its special losses. The
 * other methods take their amounts from that outcome and use the table for the own seat and the
 * stake.
 */
#include "eightball/panels/result/EB_GameResult.h"

#include "eightball/protocol/wire/EB_Messages.h"
#include "match/panels/result/GameOutcome.h"
#include "match/state/MatchTableItem.h"

namespace billiards {
namespace {

constexpr LossWording kEightBallLosses[] = {
    {.lossType = LossKind::kFoulOnEight, .winnerBanner = 27, .loserBanner = 28, .bubble = 30},
    {.lossType = LossKind::kTimeOuts, .winnerBanner = 25, .loserBanner = 26, .bubble = 29},
};

// Counts the whole stakes in an amount, whatever its sign: 250 and -250 at a stake of 100 both
// give 2. The sign is dropped in unsigned arithmetic, since negating the lowest 64-bit value would
// overflow. A stake of zero or less gives 1 and avoids the division.
std::uint64_t WholeStakesIn(std::int64_t money, int stake) {
    const auto bits = static_cast<std::uint64_t>(money);
    return stake > 0 ? (money < 0 ? 0 - bits : bits) / static_cast<std::uint64_t>(stake) : 1;
}

} // namespace

GameOutcome EB_GameResult::ReadOutcome() const {
    const Bytes& message = MatchTableItem::Instance()->m_msgResult_orgMsg;
    return GameOutcome::Read<EB_GameResultServerDef>(message, 1, kEightBallLosses);
}

std::int64_t EB_GameResult::MoneyToShow(const GameOutcome& outcome) const {
    const auto own = MatchTableItem::Instance()->LocalPlayer<AG_PlayerNode>(MatchTableItem::kMyLocalPos);
    // The money is listed by server seat, not by place on the screen. Without an own player, seat
    // 0 is used.
    return outcome.money.at(own ? own->ServerTablePos : 0);
}

void EB_GameResult::ShowFigures(const GameOutcome& outcome) {
    // Seat 0 will do for both boxes, because the sign is dropped.
    const std::uint64_t multiple = WholeStakesIn(outcome.money[0], MatchTableItem::Instance()->BasePoint);
    m_selfPlayerInfo->SetWinMultiple(multiple);
    m_otherPlayerInfo->SetWinMultiple(multiple);
}

} // namespace billiards
