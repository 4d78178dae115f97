#pragma once

#include "eightball/panels/result/EB_GameResult.h"
#include "match/panels/result/GameResultManage.h"

namespace billiards {

/// The end of a game of eight-ball.
class EB_GameResultManage final : public GameResultManage {
    Handle<GameResult> AddPanel(Node& node) const override { return node.AddComponent<EB_GameResult>(); }
};

} // namespace billiards
