#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace billiards {

/// The red dot on the spin button, which follows the chosen spin point.
class MainUI_Side final : public BLD_Panel {
public:
    /// The dot's distance from the centre at a spin radius of 1.
    static constexpr float MAX_RADIUS = 35;

    void OnCreate() override { m_tsRedPoint = Part("ImgRedPoint"); }
    void OnFrame() override;

private:
    Handle<Node> m_tsRedPoint;
};

} // namespace billiards
