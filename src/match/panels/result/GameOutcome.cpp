/*
 * Works out the winner from the local player's side and picks the texts that explain a foul.
 * Explain chooses the banner by selfWon, so SetWinner has to run before it.
 */
#include "match/panels/result/GameOutcome.h"

#include "lobby/table/AG_GameText.h"
#include "match/state/MatchTableItem.h"

#include <algorithm>

namespace billiards {
namespace {

/// The server's words go before the game's own, and its "NULL" asks for none at all.
std::string ServerOrGameText(const std::string& fromServer, int gameText) {
    if (!fromServer.empty())
        return fromServer == "NULL" ? std::string() : fromServer;
    return gameText == LossWording::kNone ? std::string() : AG_GameText::GetText(gameText);
}

} // namespace

void GameOutcome::SetWinner(int serverSeat) {
    // A negative seat means no winner. If seat 1 won and the local player sits at 0, only otherWon
    // is set.
    selfWon = serverSeat >= 0 && serverSeat == MatchTableItem::Instance()->MyServerTablePos;
    otherWon = serverSeat >= 0 && !selfWon;
}

void GameOutcome::Explain(int type, std::span<const LossWording> wordings, const GameResultExTipDef& tips) {
    LossWording wording{type, LossWording::kNone, LossWording::kNone, LossWording::kNone};
    // A type that is not listed keeps its number but has no game texts, so only the server's can
    // appear.
    if (const auto known = std::ranges::find(wordings, type, &LossWording::lossType); known != wordings.end())
        wording = *known;
    lossType = type;
    bannerText = ServerOrGameText(tips.szTipBeforGameResult, selfWon ? wording.winnerBanner : wording.loserBanner);
    bubbleText = ServerOrGameText(tips.szTipOnGameResult, wording.bubble);
}

} // namespace billiards
