#pragma once

#include "engine/scene/Component.h"
#include "match/controller/MatchViews.h"

#include <optional>

namespace billiards {

class CameraController;

/// The cue. It turns about the cue ball under the finger or after the opponent's messages, tells the opponent where
/// the own player aims, and plays the stroke. Its node stands on the line of the aim, behind the ball.
class Stick3D final : public Component, public IStickView {
public:
    enum ShootState { E_HIDE, E_WAIT_SHOOT, E_SHOOTING_STEP_1, E_SHOOTING_STEP_2 };

    ShootState State() const { return m_eShootState; }
    Vector3 Position() const override { return GetNode().Position(); }

    /// Anchors the stick to the cue ball. A hidden one appears, aimed at the ball that the rules propose.
    void ShowWaitPlayerShoot() override;
    void Hide() override;
    /// The flat cue is for the top view only.
    void ChangeStickByCameraType();
    void OneGameRestart();

    /// A direction from the network is ignored unless the stick is waiting for the opponent's shot.
    bool SetAimDir(Vector3 direction, bool bIsSyncByNet, bool bIsFromHitReq) override;
    void SetAimPos(Vector3 point) { AimAlong(point - m_ptWhiteBallPos); }
    /// Clockwise, seen from above.
    void MoveByAngle(float fDAngle, float fCameraDeltaY) override;
    /// Sends the own aim even if it has not changed.
    void ForceSendMoveInfo() override;

    void SetPowerPercent(float fPercent) override { m_fPowerPercent = Clamp01(fPercent); }
    float GetPowerPercent() const override { return m_fPowerPercent; }
    /// Pulls back and strikes, further and faster with more power. Only while waiting for the shot.
    void BeginShoot();

    void EventTrigger_OnPointerDown(const PointerEventData& event) override;
    void EventTrigger_OnDrag(const PointerEventData& event) override;
    void EventTrigger_OnPointerUp(const PointerEventData& event) override;
    /// A tap on a ball aims at its centre.
    void EventTrigger_OnPointerClick(const PointerEventData& event) override;

    void OnCreate() override;
    void OnFrame() override;

private:
    /// From the cue ball's centre: where the stroke strikes, and where the stick rests.
    static constexpr float kHeadLenToWhiteBall = 0.05f;
    static constexpr float kDefaultLenToWhiteBall = kHeadLenToWhiteBall + 0.06f;

    /// An eased turn to a direction that the opponent sent.
    struct NetTurn {
        float begin = 0;
        float end = 0;
        bool bIsFromHitReq = false;
        float time = 0;
    };

    bool CanAim() const;
    void AimAlong(Vector3 direction);
    void RefreshPos();
    void LeadCamera(float fCameraDeltaY);
    std::optional<Vector3> BallUnder(Vector2 screenPoint) const;
    void PullBack(float distance);
    void PushForward(float distance);
    void AdvanceNetTurn(float seconds);
    void CountTowardsSend(float seconds);
    void SendMoveInfo(bool bForce);

    Handle<CameraController> m_cameraController;
    Handle<Node> m_goStick2D;

    ShootState m_eShootState = E_HIDE;
    Vector3 m_ptWhiteBallPos;
    /// At 0 the aim points along +z.
    float m_fAngle = 0;
    float m_fCurLenToWhiteBall = kDefaultLenToWhiteBall;

    float m_fPowerPercent = 0;
    float m_fMaxLenToWhiteBall = kDefaultLenToWhiteBall;
    float m_fShootSpeed = 1;

    float m_fSensitivityFactor = 1;
    bool m_bPointerDown = false;
    bool m_bPointerDownDrag = false;

    float m_fTimeSendMsgCount = 0;
    /// Starts unlike any aim, so that the first one is sent.
    Vector3 m_v3LastSendDir{0, -1, 0};
    std::optional<NetTurn> m_netTurn;
};

} // namespace billiards
