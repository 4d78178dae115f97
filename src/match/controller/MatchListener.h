#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"
#include "foundation/Engine.h"

namespace billiards {

/// What the 3D views and the panels tell the match controller, beside the in-process messages of MatchDefine.
class MatchListener {
public:
    /// The live controller; empty outside a match scene.
    static inline Handle<MatchListener> Instance;

    virtual ~MatchListener() = default;

    // From the camera, the stick and the cue ball

    virtual void CallBack_CameraViewToLookOK(bool bShoot) = 0;
    virtual void CallBack_CameraViewToSitckOK() = 0;
    virtual void CallBack_StickMoving(Vector3 posStick) = 0;
    virtual void CallBack_ShootOnWhiteBall(float fPowerPercent) = 0;
    virtual void CallBack_StickSyncNetOK(bool bShowBallSide) = 0;
    virtual void CallBack_WhiteBallSyncNetOK(Vector3 posWhiteBall, int iMoveState) = 0;

    // From the shot controls

    /// What "drag_to_shoot" does, for the guide, which runs before there is a bus. False when no shot began.
    virtual bool PlayerShoot(float fPowerPercent, bool bIsNetMsg) = 0;
    virtual void CallBack_ShowBallSideOK() = 0;
    virtual void CallBack_MoveWhiteBall_OnBegin() = 0;
    /// Takes a movement in pixels; tells whether the ball could be dropped where it is now.
    virtual bool CallBack_MoveWhiteBall_OnDrag(Vector2 v2Delta) = 0;
    /// True when the ball went to the new place.
    virtual bool CallBack_MoveWhiteBall_OnEnd(Vector3 posNew, Vector3 posOld) = 0;

    // From the panels

    /// The matching screen's start animation has ended.
    virtual void CallBack_GameStart() = 0;
    virtual void ShowPlayerDetailInfo(int iLocalTablePos) = 0;
    virtual void CallBack_SendFaceAni(int iFaceId, int iLocalTablePos) = 0;
    virtual void CallBack_ChatQuickWord(int iSoundIndex) = 0;
    virtual void CallBack_ChatFaceAni(int iFaceIndex) = 0;
};

} // namespace billiards
