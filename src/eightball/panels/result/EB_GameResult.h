#pragma once

#include "match/panels/result/GameResult.h"

namespace billiards {

using EB_GameResult_PlayerLossTip = GameResult_PlayerLossTip;

/// Eight-ball's result: the own gain or loss, and how many stakes the winner took.
class EB_GameResult final : public GameResult {
public:
    using EB_Result_PlayerInfo = Result_PlayerInfo;

    GameOutcome ReadOutcome() const override;
    void OnCreate() override { SetUp("again"); }

private:
    std::int64_t MoneyToShow(const GameOutcome& outcome) const override;
    void ShowFigures(const GameOutcome& outcome) override;
};

} // namespace billiards
