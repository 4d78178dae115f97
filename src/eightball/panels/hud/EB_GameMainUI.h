#pragma once

#include "match/panels/hud/GameMainUI.h"

namespace engine {
class Text;
}

namespace billiards {

/// Eight-ball's heads-up display, which adds the stake and each player's group of balls.
class EB_GameMainUI final : public GameMainUI {
public:
    void Show() override;
    void ShowByGuideStep(int iStep) override;
    /// Only logs it.
    void SetNetTimeDelay(int iMilliSecond) override;
    /// Shows what the winner takes: both players' base points.
    void RefreshBasePoint();
    /// Dims the ball in its owner's box.
    void SetBallIntoPocket(int iBallID);

    void OnCreate() override;

private:
    Handle<Node> m_goBasePoint;
    Handle<Text> m_textBasePoint;
};

} // namespace billiards
