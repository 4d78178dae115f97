/*
 * Sets up the shared player detail panel with eight-ball's node path and its two text numbers.
 */
#pragma once

#include "match/panels/detail/PlayerDetailLayer.h"

namespace billiards {

class EB_PlayerDetailLayer final : public PlayerDetailLayer {
public:
    EB_PlayerDetailLayer() : PlayerDetailLayer({.partsPath = "ImgBg/", .gamesText = 11, .winRateText = 12}) {}
};

} // namespace billiards
