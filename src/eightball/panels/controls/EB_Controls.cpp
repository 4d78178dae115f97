/*
 * Makes the wheel's response follow the aim sensitivity held by the settings layer.
 */
#include "eightball/panels/controls/EB_Controls.h"

#include "lobby/kit/BLD_SetLayer.h"

namespace billiards {

float EB_StickSmallController::Sensitivity() const {
    return BLD_SetLayer::AimSensitivity();
}

} // namespace billiards
