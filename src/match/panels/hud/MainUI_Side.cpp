/*
 * Copies the spin point to the dot every frame: (0, 0.6) lands at (0, 21).
 */
#include "match/panels/hud/MainUI_Side.h"

#include "match/panels/controls/BallSideLayer.h"

namespace billiards {

void MainUI_Side::OnFrame() {
    if (BallSideLayer::Instance)
        m_tsRedPoint->SetLocalPosition(Vector3(BallSideLayer::Instance->SidePoint() * MAX_RADIUS));
}

} // namespace billiards
