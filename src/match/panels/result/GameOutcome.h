#pragma once

#include "foundation/wire/XConvert.h"
#include "match/wire/MatchMessages.h"

#include <span>

namespace billiards {

/// The game texts that explain one kind of loss; kNone where there is none.
struct LossWording {
    static constexpr int kNone = -1;

    int lossType;
    int winnerBanner;
    int loserBanner;
    int bubble;
};

/// A result message, as the local player sees it. Arrays go by server seat.
struct GameOutcome {
    /// Both are false in a game without a winner.
    bool selfWon = false;
    bool otherWon = false;
    std::array<std::int8_t, 2> longestRun{};
    std::array<std::int64_t, 2> money{};
    /// LossKind::kNone, and no texts, unless the game ended on a foul.
    int lossType = LossKind::kNone;
    /// Shown before the result, and beside the loser; either may be empty.
    std::string bannerText;
    std::string bubbleText;

    /// `firstSeat` is the record's number for server seat 0. Throws WireError.
    template <class Record>
    static GameOutcome Read(ByteView message, int firstSeat, std::span<const LossWording> wordings) {
        std::size_t offset = 0;
        const auto record = XConvert::ToObject<Record>(message, offset);
        GameOutcome outcome;
        outcome.longestRun = record.cMaxBallPotComboNum;
        outcome.money = record.liShowMoneyResult;
        outcome.SetWinner(record.cWinPos - firstSeat);
        if (record.cEndWithFoul == 1) {
            const bool hasTips = record.cIfHaveTips == 1;
            outcome.Explain(record.cLossType, wordings,
                            hasTips ? XConvert::ToObject<GameResultExTipDef>(message, offset) : GameResultExTipDef());
        }
        return outcome;
    }

private:
    void SetWinner(int serverSeat);
    void Explain(int type, std::span<const LossWording> wordings, const GameResultExTipDef& tips);
};

} // namespace billiards
