#pragma once

#include "match/panels/detail/PlayerDetailLayer.h"
#include "shell/data/GDUtil.h"

namespace billiards {

/// Only a player with a VIP level is offered the second row of props.
class SNK_PlayerDetailLayer final : public PlayerDetailLayer {
public:
    SNK_PlayerDetailLayer() : PlayerDetailLayer({.gamesText = 18, .winRateText = 19, .showsUserId = true}) {}

private:
    const char* OpponentCard() const override { return GDUtil::myPlay()->GetVip() > 0 ? "Other_VIP" : "Other"; }
};

} // namespace billiards
