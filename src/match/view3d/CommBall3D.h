#pragma once

#include "engine/scene/Component.h"
#include "match/view3d/TrayTrack.h"

namespace billiards {

/// On every visible ball. The physics moves it on the table; this adds its shadow, the glow of a legal target, and
/// its run into the tray.
class CommBall3D final : public Component {
public:
    /// On its way along the tray.
    bool BPRolling = false;

    /// For a ball that is back in play: it has a shadow, and runs along the tray no more.
    void ReturnToTable();
    void SetLightEff(bool bShow);

    /// Lays a potted ball in its slot.
    void OutFromPocket(Vector3 ptEnd);
    /// Rolls it there, from a point on the track's first stretch or in line with it.
    void OutFromPocketAni(const TrayTrack& track, Vector3 ptBegin, Vector3 ptEnd, bool bPlaySound);

    void OnCreate() override;
    void OnDisable() override { SetLightEff(false); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    enum RollState { RS_X, RS_CORNER, RS_Z };

    void AppearInTray(Vector3 position);
    // Each stretch takes what it can of a frame's step; the first two return the rest.
    float RollOut(float step);
    float RollRoundCorner(float step);
    void RollToSlot(float step);
    void RollStraight(Vector3 to);
    void Spin(float degrees, Vector3 axis);

    float m_radius = 0;
    Handle<Node> m_goShadow;
    Handle<Node> m_effLight;

    TrayTrack m_track;
    RollState m_rollState = RS_X;
    float m_fAngleInCorner = 0;
    Vector3 m_ptBpRollingEnd;
    bool m_bPlaySoundRollingEnd = false;
};

} // namespace billiards
