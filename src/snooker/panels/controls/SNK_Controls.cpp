/*
 * Logs the power while the slider is dragged, and sends the grip's moves either to the base class
 * for the cue ball or to the snooker controller for a picked colour. The choice is made anew at
 * every step from iTestMoveBallID.
 */
#include "snooker/panels/controls/SNK_Controls.h"

#include "engine/core/Log.h"
#include "match/controller/MatchListener.h"
#include "snooker/controller/ColourBallListener.h"
#include "snooker/protocol/SNK_SendMsg.h"

namespace billiards {
namespace {

bool IsMovingTestColour() {
    return ColourBallListener::iTestMoveBallID != 0;
}

// Callers use the result unchecked, so a colour may be picked only while the snooker controller is
// the listener.
Handle<ColourBallListener> ColourMover() {
    return MatchListener::Instance.As<ColourBallListener>();
}

} // namespace

void SNK_PowerController::EventTrigger_OnDrag(const PointerEventData& eventData) {
    PowerController::EventTrigger_OnDrag(eventData);
    if (IsPressed())
        Log::Info("guide test power : {}", PowerPercent());
}

void SNK_BallMoveTouchLayer::BeginMove() {
    if (!IsMovingTestColour())
        return BallMoveTouchLayer::BeginMove();
    ColourMover()->CallBack_MoveColorBall_OnBegin();
}

bool SNK_BallMoveTouchLayer::MoveBy(Vector2 screenDelta) {
    if (!IsMovingTestColour())
        return BallMoveTouchLayer::MoveBy(screenDelta);
    return ColourMover()->CallBack_MoveColorBall_OnDrag(screenDelta);
}

void SNK_BallMoveTouchLayer::EndMove(const Node& ball, Vector3 start) {
    if (!IsMovingTestColour())
        return BallMoveTouchLayer::EndMove(ball, start);
    // The server hears of the drop only if the controller accepts the new place.
    if (ColourMover()->CallBack_MoveColorBall_OnEnd(ball.Position(), start))
        SNK_SendMsg::GetInstance()->SendMoveColorBallInfo(ColourBallListener::iTestMoveBallID, 0, kMoveStateDropped);
}

} // namespace billiards
