/*
 * Gives the shared match controls their eight-ball names. Four are plain aliases, so they are the
 * very same types; the small stick wheel is a class of its own because it overrides its
 * sensitivity.
 */
#pragma once

#include "match/panels/controls/BallMoveTouchLayer.h"
#include "match/panels/controls/BallSideLayer.h"
#include "match/panels/controls/PowerController.h"
#include "match/panels/controls/StickSmallController.h"
#include "match/panels/controls/StickTouchLayer.h"

namespace billiards {

using EB_BallMoveTouchLayer = BallMoveTouchLayer;
using EB_BallSideLayer = BallSideLayer;
using EB_PowerController = PowerController;
using EB_StickTouchLayer = StickTouchLayer;

/// Eight-ball's wheel follows the player's aiming speed.
class EB_StickSmallController final : public StickSmallController {
    float Sensitivity() const override;
};

} // namespace billiards
