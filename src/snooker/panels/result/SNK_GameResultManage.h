#pragma once

#include "match/panels/result/GameResultManage.h"
#include "snooker/panels/result/SNK_GameResult.h"

namespace billiards {

/// The end of a game of snooker.
class SNK_GameResultManage final : public GameResultManage {
    Handle<GameResult> AddPanel(Node& node) const override { return node.AddComponent<SNK_GameResult>(); }
};

} // namespace billiards
