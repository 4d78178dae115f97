#pragma once

#include "match/controller/MatchGuide.h"
#include "match/panels/controls/BallMoveTouchLayer.h"
#include "match/panels/controls/BallSideLayer.h"
#include "match/panels/controls/PowerController.h"
#include "match/panels/controls/StickSmallController.h"
#include "match/panels/controls/StickTouchLayer.h"

namespace billiards {

using SNK_BallSideLayer = BallSideLayer;
/// Snooker has no guide, so its controls are never refused.
using SNK_GuideLayer = MatchGuide;
using SNK_StickSmallController = StickSmallController;
using SNK_StickTouchLayer = StickTouchLayer;

/// Snooker's slider logs the power of every drag step.
class SNK_PowerController final : public PowerController {
public:
    void EventTrigger_OnDrag(const PointerEventData& eventData) override;
};

/// Snooker's grip also moves the colour that the developer tools have picked.
class SNK_BallMoveTouchLayer final : public BallMoveTouchLayer {
    void BeginMove() override;
    bool MoveBy(Vector2 screenDelta) override;
    void EndMove(const Node& ball, Vector3 start) override;
};

} // namespace billiards
