/*
 * Turns touches on the grip into a move of the target ball. A press records the start, drags go
 * through MoveBy, and the release goes to EndMove. The layer does not set the ball's position
 * itself: it asks the match listener, then lays the grip over wherever the ball is now. The
 * pressed flag gates each step, and the recorded start is where an interrupted move returns to.
 */
#include "match/panels/controls/BallMoveTouchLayer.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenPoints.h"
#include "match/controller/MatchListener.h"
#include "match/controller/MatchViews.h"
#include "match/protocol/MatchSendMsg.h"
#include "match/wire/MatchMessages.h"

namespace billiards {

void BallMoveTouchLayer::OnCreate() {
    TouchControl::OnCreate();
    WaiveDragThreshold();
    m_cameraController = World::Current().FindComponent<ICameraView>(true);
    m_rcTsRootNode = GetNode().Parent();
    m_goIconPosIllegal = Part("ImgPosIllegal");
    // Comes after the lookups, because it switches the root node found above.
    SetTargetBall(nullptr);
}

void BallMoveTouchLayer::SetTargetBall(Handle<Node> goTarget) {
    m_goTarget = std::move(goTarget);
    m_rcTsRootNode->SetActive(bool(m_goTarget));
    // Dropping the press makes the rest of that touch do nothing, so it cannot move the new
    // target.
    m_bPointerDown = false;
    RefreshPos();
}

void BallMoveTouchLayer::RefreshPos() {
    if (!m_goTarget || !m_cameraController)
        return;
    const Vector3 onScreen = m_cameraController->GetCurrentCamera()->WorldToScreenPoint(m_goTarget->Position());
    // Converted into the space of the root's parent, because the local position set next is
    // measured there.
    const Vector2 place = ScreenPointToLocalPoint(*m_rcTsRootNode->Parent(), {onScreen.x, onScreen.y});
    m_rcTsRootNode->SetLocalPosition(Vector3(place));
    m_goIconPosIllegal->SetActive(false);
}

void BallMoveTouchLayer::CheckPosWhenTimeOut() {
    // Clearing the flag while testing it means that a move is taken back at most once, whether the
    // timeout or a cancelled touch comes first.
    if (!std::exchange(m_bPointerDown, false))
        return;
    // The start is passed as both the end and the start, and the result is ignored because nothing
    // is sent.
    MatchListener::Instance->CallBack_MoveWhiteBall_OnEnd(m_posPointerDown, m_posPointerDown);
    RefreshPos();
}

bool BallMoveTouchLayer::CanMove() const {
    return m_goTarget && m_cameraController && !m_cameraController->IsUse3DCamera() &&
           m_cameraController->IsCanStickMove();
}

void BallMoveTouchLayer::EventTrigger_OnPointerDown(const PointerEventData&) {
    if (!CanMove())
        return;
    m_bPointerDown = true;
    m_posPointerDown = m_goTarget->Position();
    BeginMove();
}

void BallMoveTouchLayer::EventTrigger_OnDrag(const PointerEventData& eventData) {
    // Asked again on each drag, as the camera may change during a press. A refused drag keeps the
    // press alive.
    if (!m_bPointerDown || !CanMove())
        return;
    const bool legal = MoveBy(eventData.delta);
    RefreshPos();
    // Must follow RefreshPos, which hides the warning.
    m_goIconPosIllegal->SetActive(!legal);
}

void BallMoveTouchLayer::EventTrigger_OnPointerUp(const PointerEventData& eventData) {
    // A move cut short, as by hiding the window, puts the ball back and reports nothing, as at the end of the turn.
    if (eventData.cancelled)
        return CheckPosWhenTimeOut();
    // CanMove is not asked here, so a move that has begun is also ended if the camera has changed
    // since.
    if (!std::exchange(m_bPointerDown, false) || !m_goTarget)
        return;
    EndMove(*m_goTarget, m_posPointerDown);
    RefreshPos();
}

void BallMoveTouchLayer::BeginMove() {
    MatchListener::Instance->CallBack_MoveWhiteBall_OnBegin();
}

bool BallMoveTouchLayer::MoveBy(Vector2 screenDelta) {
    return MatchListener::Instance->CallBack_MoveWhiteBall_OnDrag(screenDelta);
}

void BallMoveTouchLayer::EndMove(const Node& ball, Vector3 start) {
    // The position is read again after the listener's answer, so the message carries the place
    // where the ball is by then.
    if (MatchListener::Instance->CallBack_MoveWhiteBall_OnEnd(ball.Position(), start))
        MatchSendMsg::GetInstance()->SendMoveWhiteBallInfo(ball.Position(), 0, kMoveStateDropped);
}

} // namespace billiards
