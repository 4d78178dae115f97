#pragma once

#include "match/panels/result/GameResult.h"

namespace billiards {

using SNK_GameResult_PlayerLossTip = GameResult_PlayerLossTip;

/// Snooker's result: what the winner took, and each player's points and highest break.
class SNK_GameResult final : public GameResult {
public:
    using SNK_Result_PlayerInfo = Result_PlayerInfo;

    GameOutcome ReadOutcome() const override;
    void OnCreate() override { SetUp("change"); }

private:
    std::int64_t MoneyToShow(const GameOutcome& outcome) const override;
    void ShowFigures(const GameOutcome& outcome) override;
};

} // namespace billiards
