#pragma once

#include "match/panels/controls/TouchControl.h"

namespace billiards {

class ICameraView;

/// The grip over a ball in hand, by which the player drags it across the top view. Its parent node follows the ball.
class BallMoveTouchLayer : public TouchControl {
public:
    /// Shows the grip on that ball, or hides it for none. A move in progress ends without a message.
    void SetTargetBall(Handle<Node> goTarget);
    /// Puts the grip over its ball and hides the warning.
    void RefreshPos();
    /// Takes a ball that is being dragged back to where the drag began.
    void CheckPosWhenTimeOut();

    void EventTrigger_OnPointerDown(const PointerEventData& eventData) override;
    void EventTrigger_OnDrag(const PointerEventData& eventData) override;
    void EventTrigger_OnPointerUp(const PointerEventData& eventData) override;

    void OnCreate() override;

protected:
    /// The controller's part in a move; as given here, for the cue ball.
    virtual void BeginMove();
    /// Whether the ball's new place is legal.
    virtual bool MoveBy(Vector2 screenDelta);
    /// Puts the ball down, and tells the server when its place is accepted.
    virtual void EndMove(const Node& ball, Vector3 start);

private:
    bool CanMove() const;

    Handle<ICameraView> m_cameraController;
    Handle<Node> m_rcTsRootNode;
    Handle<Node> m_goIconPosIllegal;
    Handle<Node> m_goTarget;
    bool m_bPointerDown = false;
    Vector3 m_posPointerDown;
};

} // namespace billiards
