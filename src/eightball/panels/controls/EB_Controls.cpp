#include "eightball/panels/controls/EB_Controls.h"

#include "engine/platform/Preferences.h"
#include "lobby/kit/BLD_SetLayer.h"

namespace billiards {

float EB_StickSmallController::Sensitivity() const {
    return Clamp(Preferences::GetFloat(BLD_SetLayer::SAVE_KEY_SENSITIVITAS, 1), 0.5f, 2);
}

} // namespace billiards
